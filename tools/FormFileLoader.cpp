#include "FormFileLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "backend/Backend.h"
#include "core/ClassRegistry.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "core/FormResources.h"
#include "core/SystemFiles.h"
#include "streaming/FormLimits.h"
#include "streaming/FormLoader.h"
#include "streaming/FormParser.h"
#include "streaming/FormReader.h"
#include "streaming/FormText.h"
#include "ui/Form.h"

namespace {

// The file's tree, for the constructor of a form class that reads a compiled-in description:
// while the root is made, the form loader reads this tree instead, once.
const TFormObject* gFileTree = nullptr;
bool gFileTreeRead = false;

bool ReadFileTreeInstead(TComponent& instance, std::string_view text) {
  if (const TFormObject* tree = std::exchange(gFileTree, nullptr)) {
    ReadComponent(*tree, instance);
    gFileTreeRead = true;
  } else {
    ReadComponent(text, instance);
  }
  return true;
}

// Puts the substitute loader in place for the making of one root, and the form reader back
// after it, whatever the constructor raises.
class TFileTreeLoader {
 public:
  explicit TFileTreeLoader(const TFormObject& tree) {
    gFileTree = &tree;
    gFileTreeRead = false;
    SetFormLoader(&ReadFileTreeInstead);
  }
  ~TFileTreeLoader() {
    gFileTree = nullptr;
    InstallFormReader();
  }
  TFileTreeLoader(const TFileTreeLoader&) = delete;
  TFileTreeLoader& operator=(const TFileTreeLoader&) = delete;
  bool Read() const { return gFileTreeRead; }
};

}  // namespace

std::string ReadFileText(const std::string& path) {
  // A folder opens for reading on this system and fails only at the first read, with a reason
  // that does not say what was wrong with the argument.
  if (IsFolder(path)) throw Exception("a folder, not a form file");
  // Read through stdio rather than asking for the size first: a device or a pipe (/dev/zero)
  // has none, and a file may grow while it is read. One byte past the limit tells a file that
  // is too large from one that is exactly as large as allowed, without reading the rest.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(OpenFile(path, "rb"), &std::fclose);
  if (!in) throw Exception(std::string("cannot open the file: ") + std::strerror(errno));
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
  if (std::ferror(in.get()))
    throw Exception(std::string("cannot read the file: ") + std::strerror(errno));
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
  if (cls && cls->Creator()) {
    const TFileTreeLoader loader(parsed);
    root.reset(cls->Creator()(nullptr));
    if (!loader.Read()) ReadComponent(parsed, *root);
  } else {
    root = std::make_unique<TForm>(nullptr);
    ReadComponent(parsed, *root);
  }
  if (auto* form = dynamic_cast<TForm*>(root.get()))
    form->ScaleToResolution(CurrentBackend().PixelsPerInch());
  return root;
}
