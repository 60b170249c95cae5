#pragma once

#include <memory>
#include <string>

class TComponent;

// Reads a whole file as bytes. Raises Exception saying why when it cannot be read: a folder, a
// file that cannot be opened (with the system's reason), one larger than a form file may be.
std::string ReadFileText(const std::string& path);

// Creates the root that a form file's outer block names and reads the file into it: the class
// from the class registry when it is registered, a plain TForm otherwise (the reader then checks
// that the block's class fits). A registered form class with a compiled-in description of its
// own (the demo's TForm1) reads the file in its place, so the file is what the form shows. A
// form is then scaled to the current backend's resolution, as a program's form is when it
// loads. A bad file raises EReadError naming the line, the column and the property.
std::unique_ptr<TComponent> LoadFormText(const std::string& text);
