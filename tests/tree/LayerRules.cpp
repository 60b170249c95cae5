/*
 * Checks that each #include line in a file keeps to a table of layers and to a table of system
 * libraries limited to certain folders. FileViolations finds each include target in a file's text
 * and passes it to IncludeViolation. Angled includes are checked only against LibraryRules, by
 * header prefix. Quoted ones are first turned into a file through ResolveInclude and the caller's
 * exists predicate. LayerOf then maps the including and the included file to layers, and the
 * included layer's Name must be in the includer's MayInclude. Both tables are function-local
 * statics built on first use, and each finding is a "path:line: " message.
 */
#include "LayerRules.h"

#include <algorithm>
#include <cctype>

namespace {

// A folder holds path when path starts with it and then a '/'.
bool InFolder(std::string_view path, std::string_view folder) {
  // The strict size test keeps path[folder.size()] in range and rejects the folder itself; the '/'
  // test keeps "fuzzy/a.cpp" out of "fuzz".
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

std::string_view Dir(std::string_view path) {
  // Everything before the last '/', e.g. "tests/ui/A.cpp" gives "tests/ui"; a file at the root
  // gives empty, which ResolveInclude then treats as the root.
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

// Folds "a/b/../c" to "a/c", so that a relative include lands on the folder it means.
std::string Normalised(std::string_view path) {
  std::vector<std::string_view> parts;
  // Splits on '/', dropping empty parts (from "//" or a trailing slash) and "."; a ".." with
  // nothing left to pop is dropped, so "../a" gives "a".
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // With no slash left, the remainder is the last part and the loop ends.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
  }
  std::string out;
  // A '/' is added only once out holds text, so "tests/ui/../tree/X.h" comes out as
  // "tests/tree/X.h" with no leading slash.
  for (std::string_view p : parts) (out.empty() ? out : out += '/') += p;
  return out;
}

// The system libraries that only some folders may use: the window system only in the SDL
// backend (and the real-window tests, which look at the X server themselves, and the
// real-window benchmark, which puts its keys into SDL's event queue as a keyboard would), ATK
// and GLib only in the accessibility provider, the text libraries only in the text engine,
// libpng only in the image files, their test, and the tests and fuzz targets that make pictures
// of their own (hostile sizes, headers made byte by byte).
struct TLibraryRule {
  // Compared with starts_with against the text between the angle brackets, so "hb-" covers
  // "hb-ft.h" and "SDL" covers "SDL2/SDL.h".
  std::string_view HeaderPrefix;
  // Tested with InFolder against the including file's path, so "platform/graphics" also admits
  // files under platform/graphics/text.
  std::vector<std::string_view> Folders;
};
const std::vector<TLibraryRule>& LibraryRules() {
  // A header that matches several prefixes must be allowed by each of them, because
  // IncludeViolation returns at the first matching rule that refuses it.
  static const std::vector<TLibraryRule> rules = {
      {"SDL", {"platform/backend/sdl", "bench/real"}},
      {"X11/", {"platform/backend/sdl", "tests/realwindow"}},
      {"xcb/", {"platform/backend/sdl"}},
      {"ft2build.h", {"platform/graphics/text"}},
      {"freetype/", {"platform/graphics/text"}},
      {"hb.h", {"platform/graphics/text"}},
      {"hb-", {"platform/graphics/text"}},
      {"fontconfig/", {"platform/graphics/text", "fuzz"}},
      {"png.h", {"platform/graphics", "tests/graphics", "tests/tools", "fuzz"}},
      {"atk/", {"platform/a11y/atk"}},
      {"atk-bridge.h", {"platform/a11y/atk"}},
      {"glib.h", {"platform/a11y/atk"}},
  };
  return rules;
}

std::string Joined(const std::vector<std::string_view>& names) {
  std::string out;
  for (std::string_view n : names) (out.empty() ? out : out += ", ") += n;
  return out;
}

}  // namespace

const std::vector<TLayer>& Layers() {
  static const std::vector<TLayer> layers = [] {
    // The layers gauge may include: everything under platform except backend/sdl and a11y/atk.
    const std::vector<std::string_view> layer = {"core",     "graphics", "backend",   "ui",
                                                 "controls", "samples",  "streaming", "designer"};
    // The top-level folders may include the same set plus backend/sdl and gauge.
    std::vector<std::string_view> everything = layer;
    everything.insert(everything.end(), {"backend/sdl", "gauge"});
    // The five "top" entries share a Name, and IncludeViolation compares by Name, so tools, app,
    // tests, bench and fuzz may include one another freely.
    return std::vector<TLayer>{
        {"core", "platform/core", {}},
        {"graphics", "platform/graphics", {"core"}},
        {"backend", "platform/backend", {"graphics", "core"}},
        {"backend/sdl", "platform/backend/sdl", {"backend", "graphics", "core"}},
        {"a11y/atk", "platform/a11y/atk", {"ui", "backend", "graphics", "core"}},
        {"ui", "platform/ui", {"backend", "graphics", "core"}},
        {"controls", "platform/controls", {"ui", "backend", "graphics", "core"}},
        {"samples", "platform/samples", {"ui", "backend", "graphics", "core"}},
        {"streaming", "platform/streaming", {"core"}},
        {"designer", "platform/designer", {"core"}},
        {"gauge", "gauge", layer},
        {"top", "tools", everything},
        {"top", "app", everything},
        {"top", "tests", everything},
        {"top", "bench", everything},
        {"top", "fuzz", everything},
    };
  }();
  return layers;
}

// Folders nest, so the longest one wins: "platform/backend/sdl/W.cpp" lies in both backend and
// backend/sdl and gets backend/sdl.
const TLayer* LayerOf(std::string_view path) {
  const TLayer* best = nullptr;
  for (const TLayer& l : Layers())
    if (InFolder(path, l.Folder) && (!best || l.Folder.size() > best->Folder.size())) best = &l;
  return best;
}

// The bases are tried in order and the first file that exists wins, so a file beside the includer
// shadows one of the same name under platform/.
std::string ResolveInclude(std::string_view from, std::string_view target,
                           const std::function<bool(const std::string&)>& exists) {
  const std::string dir(Dir(from));
  for (const std::string& base :
       {dir, std::string("platform"), std::string(), std::string("tests/support")}) {
    // Normalised folds a relative "../" and, for the empty base, leaves the target as given from
    // the root.
    const std::string candidate =
        Normalised(base.empty() ? std::string(target) : base + "/" + std::string(target));
    if (exists(candidate)) return candidate;
  }
  return {};
}

std::string IncludeViolation(std::string_view from, int line, std::string_view target, bool angled,
                             const std::function<bool(const std::string&)>& exists) {
  // Every message starts with "from:line: " so it points at the include line.
  const std::string where = std::string(from) + ":" + std::to_string(line) + ": ";
  // Angled includes never go through the layer check, and a header that matches no prefix is
  // allowed.
  if (angled) {
    for (const TLibraryRule& rule : LibraryRules()) {
      if (!target.starts_with(rule.HeaderPrefix)) continue;
      const bool allowed = std::any_of(rule.Folders.begin(), rule.Folders.end(),
                                       [&](std::string_view f) { return InFolder(from, f); });
      if (!allowed)
        return where + "<" + std::string(target) + "> may be included only in " +
               Joined(rule.Folders);
    }
    return {};
  }
  // No finding when either file lies in no layer, when the target resolves to nothing, or when
  // both share a layer Name.
  const TLayer* own = LayerOf(from);
  const std::string file = ResolveInclude(from, target, exists);
  const TLayer* other = file.empty() ? nullptr : LayerOf(file);
  if (!own || !other || other->Name == own->Name) return {};
  if (std::find(own->MayInclude.begin(), own->MayInclude.end(), other->Name) !=
      own->MayInclude.end())
    return {};
  // An empty MayInclude, as core has, reads "nothing outside its own folder"; for graphics the
  // message reads "may include only core besides itself".
  const std::string allowed = own->MayInclude.empty()
                                  ? "nothing outside its own folder"
                                  : "only " + Joined(own->MayInclude) + " besides itself";
  return where + std::string(own->Name) + " includes \"" + std::string(target) + "\" of " +
         std::string(other->Name) + ", but " + std::string(own->Name) + " may include " + allowed;
}

// Line numbers start at 1; a final line without '\n' is still read, and a trailing '\n' adds no
// empty line.
std::vector<std::string> FileViolations(std::string_view from, std::string_view text,
                                        const std::function<bool(const std::string&)>& exists) {
  std::vector<std::string> found;
  int line = 0;
  while (!text.empty()) {
    ++line;
    const std::size_t end = text.find('\n');
    std::string_view l = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    auto skipSpace = [&] {
      while (!l.empty() && std::isspace(static_cast<unsigned char>(l.front()))) l.remove_prefix(1);
    };
    // Spaces are allowed before '#' and between '#' and "include", so "  #  include <x>" counts.
    skipSpace();
    if (!l.starts_with('#')) continue;
    l.remove_prefix(1);
    skipSpace();
    if (!l.starts_with("include")) continue;
    // Seven is the length of "include". A line like "#include_next" passes the prefix test, but it
    // then fails the delimiter test below.
    l.remove_prefix(7);
    skipSpace();
    // Includes through a macro name, with no '"' or '<', are skipped.
    if (l.empty() || (l.front() != '"' && l.front() != '<')) continue;
    const bool angled = l.front() == '<';
    // The search starts after the opening delimiter, so for quotes the closing '"' is found, not
    // the opening one; an unclosed include is skipped.
    const std::size_t close = l.find(angled ? '>' : '"', 1);
    if (close == std::string_view::npos) continue;
    std::string v = IncludeViolation(from, line, l.substr(1, close - 1), angled, exists);
    if (!v.empty()) found.push_back(std::move(v));
  }
  return found;
}
