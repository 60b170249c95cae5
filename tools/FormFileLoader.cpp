#include "FormFileLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/ClassRegistry.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "streaming/FormLimits.h"
#include "streaming/FormParser.h"
#include "streaming/FormReader.h"
#include "streaming/FormText.h"
#include "ui/Form.h"

std::string ReadFileText(const std::string& path) {
  // Read through stdio rather than asking for the size first: a device or a pipe (/dev/zero)
  // has none, and a file may grow while it is read. One byte past the limit tells a file that
  // is too large from one that is exactly as large as allowed, without reading the rest.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"),
                                                           &std::fclose);
  if (!in) throw Exception("Cannot open " + path + ": " + std::strerror(errno));
  constexpr std::size_t kLimit = formlimits::kMaxFileSize;
  std::string text;
  constexpr std::size_t kChunk = 64 * 1024;
  while (text.size() <= kLimit) {
    const std::size_t old = text.size();
    text.resize(old + std::min(kChunk, kLimit + 1 - old));
    const std::size_t got = std::fread(text.data() + old, 1, text.size() - old, in.get());
    text.resize(old + got);
    if (got == 0) break;
  }
  if (std::ferror(in.get())) throw Exception("Cannot read " + path + ": " + std::strerror(errno));
  if (text.size() > kLimit)
    throw formtext::ReadError({1, 1},
                              "the file is larger than " + std::to_string(kLimit) + " bytes");
  return text;
}

std::unique_ptr<TComponent> LoadFormText(const std::string& text) {
  // The root must exist before the reader runs, so its class comes from the parsed outer block;
  // the same tree is then read into it, so the file is parsed once.
  const TFormObject parsed = ParseForm(text);
  std::unique_ptr<TComponent> root;
  const TClassInfo* cls = GetClass(parsed.ClassName);
  if (cls && cls->Creator())
    root.reset(cls->Creator()(nullptr));
  else
    root = std::make_unique<TForm>(nullptr);
  ReadComponent(parsed, *root);
  return root;
}
