#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "core/ClassRegistry.h"
#include "core/TypeInfo.h"
#include "streaming/FormWriter.h"
#include "ui/Form.h"

namespace {

const char* KindName(TTypeKind kind) {
  switch (kind) {
    case TTypeKind::tkInteger:
      return "tkInteger";
    case TTypeKind::tkEnumeration:
      return "tkEnumeration";
    case TTypeKind::tkBoolean:
      return "tkBoolean";
    case TTypeKind::tkSet:
      return "tkSet";
    case TTypeKind::tkString:
      return "tkString";
    case TTypeKind::tkClass:
      return "tkClass";
    case TTypeKind::tkMethod:
      return "tkMethod";
  }
  return "?";
}

// A storage default as a form file writes the value.
std::string DefaultText(const TPropInfo& p) {
  return p.Default ? OrdinalText(*p.Type, *p.Default) : "none";
}

}  // namespace

int PropsCommand(const std::string& className) {
  // TForm is the root a form file gets when its class is not registered, so the tool knows it
  // by name as well.
  const TClassInfo* cls = GetClass(className);
  if (!cls && SameText(className, TForm::ClassInfo().Name())) cls = &TForm::ClassInfo();
  if (!cls) {
    std::fprintf(stderr, "formtool: Class %s not found\n", className.c_str());
    return 1;
  }
  const auto& props = cls->Properties();
  std::size_t nameWidth = 0;
  for (const TPropInfo* p : props)
    nameWidth = std::max(nameWidth, std::string_view(p->Name).size());
  for (const TPropInfo* p : props)
    std::printf("%-*s  %-13s  %s\n", static_cast<int>(nameWidth), p->Name, KindName(p->Kind()),
                DefaultText(*p).c_str());
  return 0;
}
