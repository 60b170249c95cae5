#pragma once

#include <memory>
#include <string>

class TComponent;

// Reads a whole file as bytes. Raises Exception naming the path when it cannot be read.
std::string ReadFileText(const std::string& path);

// Creates the root that a form file's outer block names and reads the file into it: the class
// from the class registry when it is registered, a plain TForm otherwise (the reader then checks
// that the block's class fits). A bad file raises EReadError naming the line, the column and the
// property.
std::unique_ptr<TComponent> LoadFormText(const std::string& text);
