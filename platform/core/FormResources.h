#pragma once

#include <string_view>

class TComponent;
class TClassInfo;

// Form descriptions compiled into the program, kept by the class name of the form they describe.
void RegisterFormResource(std::string_view className, std::string_view text);
// nullptr-like empty view when there is none.
std::string_view FindFormResource(std::string_view className);

// Applies a form description to an instance that is being constructed (a form reads its own
// description in its constructor). The form reader's InstallFormReader sets it; the core only
// knows the hook, so that the window layer need not depend on the reader.
using TFormLoader = bool (*)(TComponent& instance, std::string_view text);
void SetFormLoader(TFormLoader loader);

// Looks for the descriptions of the instance's class and of its ancestors up to, not including,
// rootAncestor, and applies the most derived one that exists. Returns whether one was applied.
// Raises what the loader raises (EReadError for a bad description), and EReadError when there is
// a description but no loader: a form that silently came up empty would hide the missing link.
bool InitInheritedComponent(TComponent& instance, const TClassInfo& rootAncestor);
