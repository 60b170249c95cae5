/*
 * Builds the inspector's rows from the published properties of the selected component or the form,
 * recursing into expanded nested objects and sets. Every edit becomes the text of a form-file
 * property line, which the form reader applies to each selected component inside one document
 * change. Rows name properties by dotted path, which Resolve walks down to the object and property
 * it names. Every edit ends in Refresh, so earlier row indexes and references go stale.
 */
#include "ObjectInspector.h"

#include <algorithm>

#include "DesignDocument.h"
#include "DesignSurface.h"
#include "controls/Dialogs.h"
#include "core/Exceptions.h"
#include "core/TypeInfo.h"
#include "graphics/Bitmap.h"
#include "graphics/Font.h"
#include "graphics/BmpFiles.h"
#include "streaming/FormParser.h"
#include "streaming/FormReader.h"
#include "streaming/FormText.h"
#include "streaming/FormWriter.h"
#include "ui/Control.h"

namespace {

// A colour is an integer property whose type is named TColor; other integers are edited in place.
bool IsColor(const TPropInfo& p) {
  return p.Kind() == TTypeKind::tkInteger && std::string_view(p.Type->Name) == "TColor";
}

// Object properties are told apart by how their current value streams, so a null value gets the
// plain Object editor.
TPropEditor EditorOf(const TPropInfo& p, const TPersistent* value) {
  switch (p.Kind()) {
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkBoolean:
      return TPropEditor::DropDown;
    case TTypeKind::tkSet:
      return TPropEditor::Set;
    case TTypeKind::tkMethod:
      return TPropEditor::Event;
    case TTypeKind::tkClass:
      if (value && value->StoredForm() == TStoredForm::sfStrings) return TPropEditor::Strings;
      if (value && value->StoredForm() == TStoredForm::sfBinary) return TPropEditor::Picture;
      return TPropEditor::Object;
    default:
      return IsColor(p) ? TPropEditor::Color : TPropEditor::InPlace;
  }
}

// An object shows as its class name in parentheses. It shows as (None) when absent or when it is
// binary data with no bytes, so an empty picture reads (None).
std::string ValueText(const TPropInfo& p, const TObject& owner) {
  switch (p.Kind()) {
    case TTypeKind::tkString:
      return p.GetStr ? p.GetStr(&owner) : std::string();
    case TTypeKind::tkMethod: {
      const char* name = p.GetMethod ? p.GetMethod(&owner).MethodName() : nullptr;
      return name ? name : "";
    }
    case TTypeKind::tkClass: {
      const TPersistent* value = p.GetObj ? p.GetObj(&owner) : nullptr;
      if (!value) return "(None)";
      if (value->StoredForm() == TStoredForm::sfBinary && value->GetStoredBinary().empty())
        return "(None)";
      return std::string("(") + value->ClassType().Name() + ")";
    }
    default:
      return p.GetOrd ? OrdinalText(*p.Type, p.GetOrd(&owner)) : std::string();
  }
}

// A colour typed as $RRGGBB or #RRGGBB, as people write them, in the platform's order
// (blue in the high byte, as TColor holds it); other text is left as it is.
std::string ColorText(const std::string& text) {
  // A single character, or text not starting with $ or #, goes on to the parser unchanged.
  if (text.size() < 2 || (text[0] != '$' && text[0] != '#')) return text;
  std::uint32_t value = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    // Up to eight hex digits are taken; a ninth digit or a non-hex character returns the text
    // unchanged.
    if (digit < 0 || i > 8) return text;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  // Text starting with # has red in its high byte, so the outer bytes swap. #112233 becomes
  // 0x332211, which is 3351057, while $112233 stays 0x112233, which is 1122867.
  if (text[0] == '#') value = (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
  return std::to_string(value);
}

void ShowError(const std::string& text) { MessageDlg(text, mtError, {mbOK}, 0); }

}  // namespace

TObjectInspector::TObjectInspector(TDesignDocument& document, TDesignSurface& surface)
    : FDocument(document), FSurface(surface) {
  Refresh();
}

TComponent& TObjectInspector::Target() const {
  const std::vector<TControl*> selected = FSurface.Selection();
  if (!selected.empty()) return *selected.front();
  return FDocument.Form();
}

void TObjectInspector::Refresh() {
  FRows.clear();
  AddRows(Target(), "", 0);
}

// prefix is the parent's path plus a dot and depth counts nesting, so Height under GGPercentFont
// gets the path GGPercentFont.Height at depth 1.
void TObjectInspector::AddRows(TPersistent& object, const std::string& prefix, int depth) {
  for (const TPropInfo* p : object.ClassType().Properties()) {
    TPersistent* value =
        p->Kind() == TTypeKind::tkClass && p->GetObj ? p->GetObj(&object) : nullptr;
    TInspectorRow row{p->Name, prefix + p->Name, ValueText(*p, object), EditorOf(*p, value), depth};
    // Expansion is kept by path, so an open row stays open across Refresh and for any component
    // that has a property at the same path.
    row.Expanded = std::find(FExpanded.begin(), FExpanded.end(), row.Path) != FExpanded.end();
    // These are copied out first because the row is moved into FRows next.
    const std::string path = row.Path;
    const bool expanded = row.Expanded;
    const TPropEditor editor = row.Editor;
    FRows.push_back(std::move(row));
    if (!expanded) continue;
    if (editor == TPropEditor::Object && value) {
      AddRows(*value, path + ".", depth + 1);
    } else if (editor == TPropEditor::Set && p->Type->ElemType) {
      // Each identifier of the element type gives one row, True when the bit at its value is set.
      // With bits 0b101, values 0 and 2 show True and value 1 shows False.
      const std::int64_t bits = p->GetOrd(&object);
      for (const TIdent& e : p->Type->ElemType->Idents)
        FRows.push_back({e.Name, path + "." + e.Name, (bits >> e.Value) & 1 ? "True" : "False",
                         TPropEditor::SetElement, depth + 1});
    }
  }
}

int TObjectInspector::FindRow(const std::string& path) const {
  for (std::size_t i = 0; i < FRows.size(); ++i)
    if (SameText(FRows[i].Path, path)) return static_cast<int>(i);
  return -1;
}

// Steps through the path one dotted segment at a time, moving into the object a class property
// holds. A segment after a set property is an element name, so the set and its owner are returned.
// An unknown name gives a null Prop with the current owner. A non-class property or a missing
// object partway gives both null.
TObjectInspector::TResolved TObjectInspector::Resolve(TComponent& target,
                                                      const std::string& path) {
  TPersistent* owner = &target;
  std::string rest = path;
  for (;;) {
    const std::size_t dot = rest.find('.');
    const TPropInfo* p = owner->ClassType().FindProperty(rest.substr(0, dot));
    if (!p || dot == std::string::npos) return {owner, p};
    if (p->Kind() == TTypeKind::tkSet) return {owner, p};
    if (p->Kind() != TTypeKind::tkClass || !p->GetObj || !p->GetObj(owner)) return {};
    owner = p->GetObj(owner);
    rest = rest.substr(dot + 1);
  }
}

std::vector<std::string> TObjectInspector::Choices(int row) const {
  std::vector<std::string> choices;
  if (row < 0 || row >= static_cast<int>(FRows.size())) return choices;
  const TInspectorRow& r = FRows[static_cast<std::size_t>(row)];
  if (r.Editor == TPropEditor::SetElement) return {"False", "True"};
  const TResolved at = Resolve(r.Path);
  if (!at.Prop) return choices;
  if (at.Prop->Kind() == TTypeKind::tkBoolean) return {"False", "True"};
  if (r.Editor == TPropEditor::Event) return FDocument.Form().HandlerChoices();
  if (r.Editor == TPropEditor::DropDown || r.Editor == TPropEditor::Color)
    for (const TIdent& e : at.Prop->Type->Idents) choices.emplace_back(e.Name);
  return choices;
}

std::vector<TComponent*> TObjectInspector::Targets(const std::string& path) const {
  std::vector<TComponent*> targets{&Target()};
  // A Name goes to the inspected component alone. Another selected control joins only when the
  // path resolves on it, so a control without the property is left out.
  if (SameText(path, "Name")) return targets;
  for (TControl* c : FSurface.Selection())
    if (c != targets.front() && Resolve(*c, path).Prop) targets.push_back(c);
  return targets;
}

bool TObjectInspector::Apply(const std::string& path, const std::string& valueText) {
  TComponent& target = Target();
  bool changed = false;
  try {
    // The line is parsed once and the same parsed property is read into each target. A parse error
    // or a setter's exception is shown in a box and leaves changed false.
    const TFormProperty prop = ParseFormProperty(path + " = " + valueText);
    // Every selected component takes the value, as one change that undoes at once.
    changed = FDocument.Change([&] {
      for (TComponent* c : Targets(path)) ReadProperty(FDocument.Form(), *c, prop);
    });
  } catch (const Exception& e) {
    ShowError(e.Message());
  }
  if (changed) ShowChange(target);
  // The component may have a new name; the selection follows it.
  if (auto* control = dynamic_cast<TControl*>(&target); control && SameText(path, "Name"))
    FSurface.Select(control);
  // The rows are rebuilt whether or not the value took, so the row shows what the component holds.
  Refresh();
  return changed;
}

void TObjectInspector::ShowChange(TComponent& target) {
  // A component need not repaint for every property: one set on an object it holds (a font's
  // height) reaches the object alone. The designed form shows what it holds now all the same.
  if (auto* control = dynamic_cast<TControl*>(&target)) control->Invalidate();
}

bool TObjectInspector::SetValue(int row, const std::string& text) {
  if (row < 0 || row >= static_cast<int>(FRows.size())) return false;
  // A copy, because Apply and Refresh clear FRows and would leave a reference dangling.
  const TInspectorRow r = FRows[static_cast<std::size_t>(row)];
  if (r.Editor == TPropEditor::SetElement) {
    // The set's path is the row's path without its last segment: Font.Style.fsBold gives
    // Font.Style.
    const std::string setPath = r.Path.substr(0, r.Path.rfind('.'));
    const TResolved at = Resolve(setPath);
    if (!at.Prop || !at.Prop->GetOrd) return false;
    const auto bit = at.Prop->Type->ElemType->ValueOf(r.Name);
    const bool on = SameText(text, "True");
    if (!on && !SameText(text, "False")) {
      ShowError("'" + text + "' is not True or False");
      return false;
    }
    // Each selected component switches that element of its own set and keeps the others.
    bool changed = false;
    try {
      changed = FDocument.Change([&] {
        for (TComponent* c : Targets(setPath)) {
          const TResolved own = Resolve(*c, setPath);
          if (!own.Prop || !own.Prop->GetOrd) continue;
          std::int64_t bits = own.Prop->GetOrd(own.Owner);
          // Only the chosen bit changes. With bits 0b101 and bit 1, on gives 0b111 and off leaves
          // 0b101. The new set then reaches the reader as its set text.
          bits = on ? bits | (std::int64_t{1} << *bit) : bits & ~(std::int64_t{1} << *bit);
          ReadProperty(FDocument.Form(), *c,
                       ParseFormProperty(setPath + " = " + OrdinalText(*own.Prop->Type, bits)));
        }
      });
    } catch (const Exception& e) {
      ShowError(e.Message());
    }
    Refresh();
    return changed;
  }
  const TResolved at = Resolve(r.Path);
  if (!at.Prop) return false;
  switch (at.Prop->Kind()) {
    case TTypeKind::tkString: {
      std::string quoted;
      // Quoting makes the parser read the typed text as a string literal, not as an identifier or
      // a number.
      formtext::AppendQuoted(quoted, text);
      return Apply(r.Path, quoted);
    }
    case TTypeKind::tkMethod: {
      // Empty text clears the binding: each target gets an empty TNotifyEvent straight through its
      // setter, bypassing the parser.
      if (text.empty()) {
        const bool changed = FDocument.Change([&] {
          for (TComponent* c : Targets(r.Path))
            if (const TResolved own = Resolve(*c, r.Path); own.Prop && own.Prop->SetMethod)
              own.Prop->SetMethod(own.Owner, TNotifyEvent());
        });
        Refresh();
        return changed;
      }
      if (!IsValidIdent(text)) {
        ShowError("'" + text + "' is not a valid handler name");
        return false;
      }
      // A name the form class's code does not have would give a file that no program loads.
      if (const std::string why = FDocument.Form().HandlerError(text); !why.empty()) {
        ShowError(why);
        Refresh();
        return false;
      }
      // The handler is added to the form first, so the reader, which binds by name, finds a method
      // of that name on the form.
      FDocument.Form().AddHandler(text);
      return Apply(r.Path, text);
    }
    default:
      // Colour text is turned into a decimal number first; every other kind goes to the parser as
      // typed.
      return Apply(r.Path, r.Editor == TPropEditor::Color ? ColorText(text) : text);
  }
}

void TObjectInspector::Toggle(int row) {
  if (row < 0 || row >= static_cast<int>(FRows.size())) return;
  const std::string& path = FRows[static_cast<std::size_t>(row)].Path;
  // Opening adds the row's path and closing removes it; the rebuilt rows then include or drop its
  // children.
  auto at = std::find(FExpanded.begin(), FExpanded.end(), path);
  if (at == FExpanded.end())
    FExpanded.push_back(path);
  else
    FExpanded.erase(at);
  Refresh();
}

std::vector<std::string> TObjectInspector::Lines(int row) const {
  if (row < 0 || row >= static_cast<int>(FRows.size())) return {};
  const TResolved at = Resolve(FRows[static_cast<std::size_t>(row)].Path);
  if (!at.Prop || !at.Prop->GetObj) return {};
  const TPersistent* value = at.Prop->GetObj(at.Owner);
  return value ? value->GetStoredStrings() : std::vector<std::string>{};
}

bool TObjectInspector::SetLines(int row, const std::vector<std::string>& lines) {
  if (row < 0 || row >= static_cast<int>(FRows.size())) return false;
  const TResolved at = Resolve(FRows[static_cast<std::size_t>(row)].Path);
  if (!at.Prop || !at.Prop->GetObj) return false;
  // The lines go in as a form file's list would, through the reader, so that the control hears
  // of the change as it does when a file sets them.
  std::string list = "(";
  for (const std::string& line : lines) {
    list += " ";
    formtext::AppendQuoted(list, line);
  }
  list += ")";
  return Apply(FRows[static_cast<std::size_t>(row)].Path, list);
}

const TFont* TObjectInspector::FontOf(int row) const {
  if (row < 0 || row >= static_cast<int>(FRows.size())) return nullptr;
  const TInspectorRow& r = FRows[static_cast<std::size_t>(row)];
  if (r.Editor != TPropEditor::Object) return nullptr;
  const TResolved at = Resolve(r.Path);
  if (!at.Prop || !at.Prop->GetObj) return nullptr;
  // Only a row whose object is a TFont yields a font; other nested objects give nullptr.
  return dynamic_cast<const TFont*>(at.Prop->GetObj(at.Owner));
}

bool TObjectInspector::SetFont(int row, const TFont& font) {
  if (!FontOf(row)) return false;
  const std::string path = FRows[static_cast<std::size_t>(row)].Path;
  bool changed = false;
  try {
    // Each target's own font at the path takes all of font's attributes through Assign, within one
    // change. A target whose object there is not a font is skipped.
    changed = FDocument.Change([&] {
      for (TComponent* c : Targets(path)) {
        const TResolved own = Resolve(*c, path);
        if (auto* f = own.Prop && own.Prop->GetObj ? dynamic_cast<TFont*>(own.Prop->GetObj(own.Owner))
                                                   : nullptr)
          f->Assign(&font);
      }
    });
  } catch (const Exception& e) {
    ShowError(e.Message());
  }
  if (changed) ShowChange(Target());
  Refresh();
  return changed;
}

bool TObjectInspector::LoadPicture(int row, const std::string& path) {
  if (row < 0 || row >= static_cast<int>(FRows.size())) return false;
  const std::string propPath = FRows[static_cast<std::size_t>(row)].Path;
  TBitmap picture;
  try {
    // A file that does not load is reported, and the property is not touched.
    LoadPictureFromFile(path, picture);
  } catch (const Exception& e) {
    ShowError("Cannot load the picture " + path + ": " + e.Message());
    return false;
  }
  std::string bytes;
  const std::vector<std::uint8_t> data = picture.GetStoredBinary();
  formtext::AppendHex(bytes, data);
  // The picture's stored bytes go as hex between angle brackets, the form-file spelling of binary
  // data, so the reader sets the picture as a file would.
  return Apply(propPath, "<" + bytes + ">");
}
