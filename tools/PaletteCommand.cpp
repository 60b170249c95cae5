#include <cstdio>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "core/Exceptions.h"
#include "core/MessageText.h"
#include "core/PackageLibrary.h"
#include "core/TypeInfo.h"
#include "designer/ComponentPalette.h"

int PaletteCommand(const std::string& packagePath, const std::string& entry) {
  // The package stays loaded until the tool ends, as a designer keeps an installed package;
  // unloading it would leave the registry holding its class information.
  const TPackageLibrary package(packagePath);
  if (!package.Loaded()) {
    std::fprintf(stderr, "formtool: %s\n", package.Error().c_str());
    return 1;
  }
  const TPackageLibrary::TEntry reg = package.Entry(entry);
  if (!reg) {
    std::fprintf(stderr, "formtool: %s has no entry function %s\n", packagePath.c_str(),
                 QuoteForMessage(entry).c_str());
    return 1;
  }
  TComponentPalette palette;
  try {
    reg();
  } catch (const std::exception& e) {
    return ReportFailure("formtool: " + packagePath, e);
  } catch (...) {
    std::fprintf(stderr, "formtool: %s: its entry %s raised something that is not an exception\n",
                 packagePath.c_str(), QuoteForMessage(entry).c_str());
    return 1;
  }
  // One line a page, in the order the pages first came, with its classes in registration order.
  std::vector<std::string> pages;
  for (const auto& e : palette.Entries()) {
    bool seen = false;
    for (const std::string& p : pages) seen = seen || SameText(p, e.Page);
    if (!seen) pages.push_back(e.Page);
  }
  for (const std::string& page : pages) {
    std::string line = page + ":";
    const char* separator = " ";
    for (const TClassInfo* c : palette.Page(page)) {
      line += separator;
      line += c->Name();
      separator = ", ";
    }
    std::printf("%s\n", line.c_str());
  }
  return 0;
}
