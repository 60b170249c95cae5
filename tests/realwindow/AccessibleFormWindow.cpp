// A program for the accessibility reader: shows a form file in a real window, or the error box
// with a message, and runs until it is closed, with the accessibility provider linked as the
// demo links it.
//
//   a11y_form_window FORM_FILE
//   a11y_form_window --error MESSAGE
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Exceptions.h"
#include "streaming/FormReader.h"
#include "ui/Application.h"
#include "ui/Form.h"

int main(int argc, char** argv) {
  const bool error = argc == 3 && std::string(argv[1]) == "--error";
  if (argc != 2 && !error) {
    std::fprintf(stderr, "usage: %s FORM_FILE | --error MESSAGE\n", argv[0]);
    return 2;
  }
  Application->Initialize();
  if (error) {
    Application->ShowException(Exception(argv[2]));
    return 0;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  TForm* form = nullptr;
  Application->CreateForm(form);
  ReadComponent(text.str(), *form);
  Application->Run();
  return 0;
}
