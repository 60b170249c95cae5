#include "DesignedForm.h"

#include <deque>
#include <map>

#include "core/ClassRegistry.h"
#include "core/Exceptions.h"
#include "core/MessageText.h"
#include "core/TypeInfo.h"
#include "streaming/FormParser.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"

namespace {

// The class information of a stand-in: one for each class name and set of handlers, made once
// and kept for the process, as every class's information is, since events bound to its methods
// keep pointing at them.
const TClassInfo* StandInClass(const std::string& name, const std::vector<std::string>& handlers) {
  // Never destroyed: objects destroyed late in the process's exit may still ask for their class
  // and its names.
  static auto& made =
      *new std::map<std::pair<std::string, std::vector<std::string>>, const TClassInfo*>;
  static auto& names = *new std::deque<std::string>;
  auto& cls = made[{name, handlers}];
  if (!cls) {
    const char* className = names.emplace_back(name).c_str();
    std::vector<TMethodInfo> methods;
    for (const std::string& h : handlers)
      methods.push_back({names.emplace_back(h).c_str(), [](TObject*, TObject*) {}});
    cls = new TClassInfo(className, &TForm::ClassInfo(), nullptr, {}, std::move(methods));
  }
  return cls;
}

// The names of the handlers that the file's event properties name, in the order they come.
void CollectHandlers(const TFormObject& block, const TClassInfo& cls,
                     std::vector<std::string>& handlers) {
  for (const TFormProperty& p : block.Properties) {
    if (p.Path.size() != 1 || p.Value.Kind != TFormValueKind::fvIdent) continue;
    const TPropInfo* info = cls.FindProperty(p.Path[0]);
    if (!info || info->Kind() != TTypeKind::tkMethod) continue;
    bool known = false;
    for (const std::string& h : handlers) known = known || SameText(h, p.Value.Text);
    if (!known) handlers.push_back(p.Value.Text);
  }
  for (const TFormObject& child : block.Children)
    if (const TClassInfo* c = GetClass(child.ClassName)) CollectHandlers(child, *c, handlers);
}

}  // namespace

TDesignedForm::TDesignedForm(const std::string& className, const std::vector<std::string>& handlers)
    : TForm(nullptr), FHandlers(handlers), FClass(StandInClass(className, handlers)) {
  SetDesigning(true);
}

void TDesignedForm::AddHandler(const std::string& name) {
  for (const std::string& h : FHandlers)
    if (SameText(h, name)) return;
  FHandlers.push_back(name);
  FClass = StandInClass(FClass->Name(), FHandlers);
}

const TClassInfo* TDesignedForm::CodeClass() const {
  const TClassInfo* cls = GetClass(FClass->Name());
  return cls && cls != FClass && cls->InheritsFrom(TForm::ClassInfo()) ? cls : nullptr;
}

std::vector<std::string> TDesignedForm::HandlerChoices() const {
  const TClassInfo* code = CodeClass();
  if (!code) return FHandlers;
  // Every published method is a handler of an event (each takes the sender alone), the
  // class's own first and then those it inherits.
  std::vector<std::string> names;
  for (const TClassInfo* c = code; c; c = c->Parent())
    for (const TMethodInfo& m : c->Methods()) names.emplace_back(m.Name);
  return names;
}

std::string TDesignedForm::HandlerError(const std::string& name) const {
  const TClassInfo* code = CodeClass();
  if (!code || code->FindMethod(name)) return {};
  std::string text = std::string(code->Name()) + " has no published method " +
                     QuoteForMessage(name) + ".";
  const std::vector<std::string> names = HandlerChoices();
  if (names.empty()) return text + "\nIts code has no handlers to bind.";
  text += "\nIts handlers: ";
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
  return text;
}

std::unique_ptr<TDesignedForm> ReadDesignedForm(const std::string& text) {
  const TFormObject tree = ParseForm(text);
  std::vector<std::string> handlers;
  CollectHandlers(tree, TForm::ClassInfo(), handlers);
  auto form = std::make_unique<TDesignedForm>(tree.ClassName, handlers);
  ReadComponent(tree, *form);
  for (int i = 0; i < form->ComponentCount(); ++i) form->Components(i)->SetDesigning(true);
  return form;
}

std::string WriteDesignedForm(const TDesignedForm& form) { return WriteComponent(form); }

std::string NewFormText() {
  return "TForm1 Form1 {\n"
         "  Left = 440\n"
         "  Top = 120\n"
         "  Width = 480\n"
         "  Height = 320\n"
         "  Caption = \"Form1\"\n"
         "}\n";
}
