/*
 * Keeps the registered form descriptions in one process-wide map keyed by class name, together
 * with one installed loader hook. InitInheritedComponent walks the instance's class chain from the
 * most derived class upward, stopping before rootAncestor, and hands the first description it
 * finds to that loader.
 */
#include "FormResources.h"

#include <map>
#include <string>

#include "Component.h"
#include "Exceptions.h"

namespace {
std::map<std::string, std::string, std::less<>>& Resources() {
  static std::map<std::string, std::string, std::less<>> resources;
  return resources;
}
TFormLoader& Loader() {
  static TFormLoader loader = nullptr;
  return loader;
}
}  // namespace

void RegisterFormResource(std::string_view className, std::string_view text) {
  Resources()[std::string(className)] = std::string(text);
}

std::string_view FindFormResource(std::string_view className) {
  auto it = Resources().find(className);
  return it == Resources().end() ? std::string_view{} : std::string_view(it->second);
}

void SetFormLoader(TFormLoader loader) { Loader() = loader; }

bool InitInheritedComponent(TComponent& instance, const TClassInfo& rootAncestor) {
  // Stops at the first class that has a non-empty description, so a derived form's description
  // wins over its ancestors'. Registering an empty text counts as registering none.
  for (const TClassInfo* c = &instance.ClassType(); c && c != &rootAncestor; c = c->Parent()) {
    std::string_view text = FindFormResource(c->Name());
    if (text.empty()) continue;
    if (!Loader())
      throw EReadError("Cannot load the form description of " + std::string(c->Name()) +
                       ": no form reader is installed (link the streaming library and call "
                       "Application->Initialize())");
    return Loader()(instance, text);
  }
  return false;
}
