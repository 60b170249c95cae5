#include "FormReader.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>
#include <vector>

#include "FormParser.h"
#include "FormText.h"
#include "FormValues.h"
#include "core/ClassRegistry.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "core/MessageText.h"

using formtext::ReadError;

namespace {

const TReadPlace* gReadPlace = nullptr;

// Makes a place the current one while a component's code runs, and restores the one outside
// it, since a setter may read a form of its own (a form made in an event handler).
class TReadPlaceScope {
 public:
  explicit TReadPlaceScope(const TReadPlace& place) : FOuter(gReadPlace) { gReadPlace = &place; }
  ~TReadPlaceScope() { gReadPlace = FOuter; }
  TReadPlaceScope(const TReadPlaceScope&) = delete;
  TReadPlaceScope& operator=(const TReadPlaceScope&) = delete;

 private:
  const TReadPlace* FOuter;
};

class TFormReader {
 public:
  explicit TFormReader(TComponent& root) : FRoot(root) {}

  void Read(const TFormObject& tree) {
    CheckRootClass(tree);
    FRoot.SetLoading(true);
    try {
      if (!tree.Name.empty()) SetName(FRoot, tree);
      ApplyBlock(tree, FRoot, Title(tree));
      ResolveReferences();
      // An error here is one of the component's own, reported at its block; the form is then
      // as half-built as after a bad property, and is undone the same way.
      for (std::size_t i = 0; i < FCreated.size(); ++i)
        Guard(FCreatedPos[i], [&] { FCreated[i]->Loaded(); });
      Guard(tree.Pos, [&] { FRoot.Loaded(); });
    } catch (...) {
      Undo();
      FRoot.SetLoading(false);
      throw;
    }
  }

  // One line of component's block, outside a read of the whole file.
  void ReadLine(TComponent& component, const TFormProperty& prop) {
    ApplyProperty(component, prop, Title(component));
    // Every other component exists already, so a reference is resolved at once.
    ResolveReferences();
  }

 private:
  // A block as messages name it, shortened like every identifier a message quotes.
  static std::string Title(const TFormObject& node) {
    return QuoteForMessage(node.Name.empty() ? node.ClassName : node.Name);
  }
  static std::string Title(const TComponent& c) {
    return QuoteForMessage(c.Name().empty() ? std::string(c.ClassName()) : c.Name());
  }

  void CheckRootClass(const TFormObject& tree) const {
    for (const TClassInfo* c = &FRoot.ClassType(); c; c = c->Parent())
      if (SameText(c->Name(), tree.ClassName)) return;
    throw ReadError(tree.Pos, "the file describes a " + QuoteForMessage(tree.ClassName) +
                                  ", not a " + FRoot.ClassName());
  }

  // Runs code of the component (a constructor, a setter) and turns what it raises into a read
  // error at the place in the file that made it run.
  template <class F>
  static void Guard(TFormPos pos, F&& f, const std::string* property = nullptr) {
    const TReadPlace place{pos, property ? std::string_view(*property) : std::string_view()};
    const TReadPlaceScope scope(place);
    try {
      f();
    } catch (const std::exception& e) {
      const std::string message = ExceptionMessage(e);
      throw property ? ReadError(pos, *property, message) : ReadError(pos, message);
    }
  }

  // The name of a block is its component's Name property, and an error names it so.
  static void SetName(TComponent& component, const TFormObject& node) {
    const std::string property = QuoteForMessage(node.Name) + ".Name";
    Guard(
        node.NamePos, [&] { component.SetName(node.Name); }, &property);
  }

  void ApplyBlock(const TFormObject& node, TComponent& instance, const std::string& title) {
    for (const TFormProperty& prop : node.Properties) ApplyProperty(instance, prop, title);
    for (const TFormObject& child : node.Children) CreateChild(child, instance);
  }

  void CreateChild(const TFormObject& node, TComponent& parent) {
    const TClassInfo* cls = GetClass(node.ClassName);
    if (!cls) throw ReadError(node.Pos, "class " + QuoteForMessage(node.ClassName) + " not found");
    if (!cls->Creator())
      throw ReadError(node.Pos, "class " + QuoteForMessage(node.ClassName) +
                                    " cannot be created from a form file");
    TComponent* c = nullptr;
    Guard(node.Pos, [&] { c = cls->Creator()(&FRoot); });
    FCreated.push_back(c);
    FCreatedPos.push_back(node.Pos);
    c->SetLoading(true);
    if (!node.Name.empty()) {
      SetName(*c, node);
      BindField(*c, node);
    }
    Guard(node.Pos, [&] { c->SetParentComponent(&parent); });
    ApplyBlock(node, *c, Title(node));
  }

  // The root's published field of the component's name, if it has one, points at it; a field
  // of another class is an error, since the form's code would use the component as what it
  // is not.
  void BindField(TComponent& c, const TFormObject& node) {
    const TFieldInfo* field = FRoot.ClassType().FindField(node.Name);
    if (!field) return;
    const TClassInfo& type = field->Type();
    if (!c.ClassType().InheritsFrom(type))
      throw ReadError(node.Pos, "the field " + QuoteForMessage(node.Name) + " of " +
                                    FRoot.ClassName() + " is a " + type.Name() + ", not a " +
                                    c.ClassName());
    field->Set(&FRoot, &c);
  }

  void ApplyProperty(TObject& instance, const TFormProperty& prop, const std::string& title) {
    TObject* target = &instance;
    std::string qualified = title;
    for (std::size_t i = 0;; ++i) {
      qualified += "." + QuoteForMessage(prop.Path[i]);
      const TPropInfo* info = target->ClassType().FindProperty(prop.Path[i]);
      if (!info)
        throw ReadError(prop.Pos, qualified,
                        target->ClassName() + " has no property " + QuoteForMessage(prop.Path[i]));
      if (i + 1 == prop.Path.size()) return SetValue(*target, *info, prop.Value, qualified);
      TPersistent* sub =
          info->Kind() == TTypeKind::tkClass && info->GetObj ? info->GetObj(target) : nullptr;
      RefuseComponentReference(sub, prop.Pos, qualified);
      if (!sub || sub->StoredForm() != TStoredForm::sfProperties)
        throw ReadError(prop.Pos, qualified, "not an object with properties");
      target = sub;
    }
  }

  void SetValue(TObject& target, const TPropInfo& info, const TFormValue& v,
                const std::string& property) {
    switch (info.Kind()) {
      case TTypeKind::tkInteger:
      case TTypeKind::tkEnumeration:
      case TTypeKind::tkBoolean:
      case TTypeKind::tkSet: {
        const std::int64_t value = OrdinalValue(v, *info.Type, property);
        if (!info.SetOrd) throw ReadError(v.Pos, property, "the property is read-only");
        return Guard(
            v.Pos, [&] { info.SetOrd(&target, value); }, &property);
      }
      case TTypeKind::tkString:
        if (v.Kind != TFormValueKind::fvString)
          throw ReadError(v.Pos, property,
                          std::string("a string expected, found ") + DescribeKind(v.Kind));
        if (!info.SetStr) throw ReadError(v.Pos, property, "the property is read-only");
        return Guard(
            v.Pos, [&] { info.SetStr(&target, v.Text); }, &property);
      case TTypeKind::tkMethod: {
        if (v.Kind != TFormValueKind::fvIdent)
          throw ReadError(v.Pos, property,
                          std::string("a method name expected, found ") + DescribeKind(v.Kind));
        const TMethodInfo* method = FRoot.ClassType().FindMethod(v.Text);
        if (!method)
          throw ReadError(
              v.Pos, property,
              FRoot.ClassName() + " has no published method " + QuoteForMessage(v.Text));
        if (!info.SetMethod) throw ReadError(v.Pos, property, "the property is read-only");
        return Guard(
            v.Pos, [&] { info.SetMethod(&target, TNotifyEvent(&FRoot, method)); }, &property);
      }
      case TTypeKind::tkClass:
        if (IsComponentReference(info)) return RecordReference(target, info, v, property);
        return SetStoredObject(target, info, v, property);
    }
  }

  // A property whose class is a component's holds a reference to another component of the
  // form, by its name. The name may come before the component in the file, so references are
  // resolved once every block is read.
  static bool IsComponentReference(const TPropInfo& info) {
    return info.Type->ClassOf && info.Type->ClassOf().InheritsFrom(TComponent::ClassInfo());
  }

  void RecordReference(TObject& target, const TPropInfo& info, const TFormValue& v,
                       const std::string& property) {
    if (v.Kind != TFormValueKind::fvIdent)
      throw ReadError(v.Pos, property,
                      std::string("a component's name expected, found ") + DescribeKind(v.Kind));
    if (!info.SetObj) throw ReadError(v.Pos, property, "the property is read-only");
    FReferences.push_back({&target, &info, v.Text, v.Pos, property});
  }

  void ResolveReferences() {
    for (const TReference& r : FReferences) {
      TComponent* c = nullptr;
      if (!SameText(r.Name, "nil")) {
        c = SameText(r.Name, FRoot.Name()) ? &FRoot : FRoot.FindComponent(r.Name);
        if (!c)
          throw ReadError(r.Pos, r.Property, "no component named " + QuoteForMessage(r.Name));
        const TClassInfo& wanted = r.Info->Type->ClassOf();
        if (!c->ClassType().InheritsFrom(wanted))
          throw ReadError(r.Pos, r.Property,
                          QuoteForMessage(r.Name) + " is a " + c->ClassName() + ", not a " +
                              wanted.Name());
      }
      Guard(
          r.Pos, [&] { r.Info->SetObj(r.Target, c); }, &r.Property);
    }
    FReferences.clear();
  }

  // An object-valued property may hold another component (a control's link to a neighbour):
  // that is a reference, not a part of this one, and a file that stepped into it could set any
  // component's properties from any block. The writer never writes through one either.
  static void RefuseComponentReference(const TPersistent* obj, TFormPos pos,
                                       const std::string& property) {
    if (obj && obj->InheritsFrom(TComponent::ClassInfo()))
      throw ReadError(pos, property,
                      "a reference to another component, whose properties are not set from here");
  }

  // A nested object takes a string list or binary data itself; the owner's setter is not called.
  void SetStoredObject(TObject& target, const TPropInfo& info, const TFormValue& v,
                       const std::string& property) {
    TPersistent* obj = info.GetObj ? info.GetObj(&target) : nullptr;
    if (!obj) throw ReadError(v.Pos, property, "the property holds no object");
    RefuseComponentReference(obj, v.Pos, property);
    switch (obj->StoredForm()) {
      case TStoredForm::sfStrings:
        if (v.Kind != TFormValueKind::fvList)
          throw ReadError(
              v.Pos, property,
              std::string("a string list in ( ) expected, found ") + DescribeKind(v.Kind));
        return Guard(
            v.Pos, [&] { obj->SetStoredStrings(v.Items); }, &property);
      case TStoredForm::sfBinary:
        if (v.Kind != TFormValueKind::fvBinary)
          throw ReadError(
              v.Pos, property,
              std::string("binary data in < > expected, found ") + DescribeKind(v.Kind));
        return Guard(
            v.Pos, [&] { obj->SetStoredBinary(v.Bytes); }, &property);
      case TStoredForm::sfProperties:
        throw ReadError(v.Pos, property, "an object, whose properties are set one by one");
    }
  }

  // Destroys what this read created, newest first. Root's list holds them in creation order, so
  // one walk from its back finds them all. A component that another one destroyed on the way (a
  // window destroying its child controls) has left the list and is not met; the walk's index is
  // pulled back to the shortened list, so that it stays linear.
  void Undo() {
    std::unordered_set<TComponent*> created(FCreated.begin(), FCreated.end());
    for (int i = FRoot.ComponentCount(); i > 0 && !created.empty();) {
      i = std::min(i, FRoot.ComponentCount()) - 1;
      if (i < 0) break;
      TComponent* c = FRoot.Components(i);
      if (created.erase(c)) delete c;
    }
    FCreated.clear();
    FCreatedPos.clear();
  }

  struct TReference {
    TObject* Target;
    const TPropInfo* Info;
    std::string Name;
    TFormPos Pos;
    std::string Property;
  };

  TComponent& FRoot;
  std::vector<TReference> FReferences;
  std::vector<TComponent*> FCreated;
  // Where the block of each created component starts, for an error its Loaded() raises.
  std::vector<TFormPos> FCreatedPos;
};

}  // namespace

void ReadComponent(std::string_view text, TComponent& root) {
  ReadComponent(ParseForm(text), root);
}

void ReadComponent(const TFormObject& tree, TComponent& root) { TFormReader(root).Read(tree); }

void ReadProperty(TComponent& root, TComponent& component, const TFormProperty& prop) {
  TFormReader(root).ReadLine(component, prop);
}

const TReadPlace* CurrentReadPlace() { return gReadPlace; }
