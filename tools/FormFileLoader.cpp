#include "FormFileLoader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/ClassRegistry.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "streaming/FormParser.h"
#include "streaming/FormReader.h"
#include "ui/Form.h"

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception("Cannot open " + path + ": " + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw Exception("Cannot read " + path);
  return std::move(text).str();
}

std::unique_ptr<TComponent> LoadFormText(const std::string& text) {
  // The root must exist before the reader runs, so the outer block's class is taken from a
  // parse of its own; a malformed file fails here with the parser's message.
  const TFormObject parsed = ParseForm(text);
  std::unique_ptr<TComponent> root;
  const TClassInfo* cls = GetClass(parsed.ClassName);
  if (cls && cls->Creator())
    root.reset(cls->Creator()(nullptr));
  else
    root = std::make_unique<TForm>(nullptr);
  ReadComponent(text, *root);
  return root;
}
