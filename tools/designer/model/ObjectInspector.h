#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TComponent;
class TDesignDocument;
class TDesignSurface;
class TFont;
class TPersistent;
struct TPropInfo;

// The editor a property's row needs, by the property's type.
enum class TPropEditor {
  InPlace,    // integers and strings, typed in the field
  DropDown,   // enumerations and booleans: one of Choices
  Set,        // expands into one Boolean row per element
  Color,      // a colour's name or number, typed or picked (Choices names the named ones)
  Object,     // a nested object (a font) that expands into its attributes
  Strings,    // a string list, edited as lines in a dialog
  Picture,    // a picture, loaded from a PNG or BMP file
  Event,      // a handler's name, typed or one of Choices
  SetElement  // one element of an expanded set, True or False
};

// One line of the inspector: a published property of the inspected component, or (indented) an
// attribute of an expanded nested object or an element of an expanded set.
struct TInspectorRow {
  std::string Name;  // as the row shows it
  std::string Path;  // as a form file names it: "GGPercentFont.Style"
  std::string Value;
  TPropEditor Editor;
  int Depth = 0;
  bool Expanded = false;
};

// The object inspector: the properties of the selected component (the form when nothing is
// selected) in published order, each with its editor, and what setting a value does. A value
// goes through the property's setter as a line of a form file would, so a setter that rejects
// it shows its own dialog, and the row then shows the value the component kept.
class TObjectInspector {
 public:
  TObjectInspector(TDesignDocument& document, TDesignSurface& surface);

  // The inspected component; several selected show the first of them.
  TComponent& Target() const;
  // The components a value set goes to: every selected one that has the row's property (the
  // first always), except for Name, which only the first takes.
  std::vector<TComponent*> Targets(const std::string& path) const;
  // Reads every row again from the component.
  void Refresh();
  const std::vector<TInspectorRow>& Rows() const { return FRows; }
  // The row of a path ("GGMaxValue", "GGPercentFont.Height"), or -1.
  int FindRow(const std::string& path) const;

  // The values a drop-down offers: an enumeration's members, False and True, the named
  // colours, the form's handlers.
  std::vector<std::string> Choices(int row) const;
  // Sets the row's value from the text typed or picked. Text that is not a value of the
  // property's type is reported in an error box; either way the row then shows what the
  // component holds. Returns whether the component changed.
  bool SetValue(int row, const std::string& text);
  // Opens or closes a set or a nested object.
  void Toggle(int row);

  // A string list's lines, and setting them (the string-list dialog's text).
  std::vector<std::string> Lines(int row) const;
  bool SetLines(int row, const std::vector<std::string>& lines);
  // The font a row stands for (a font property, which the font dialog edits), or nullptr.
  const TFont* FontOf(int row) const;
  // Gives a font row the attributes of font, as one change; whether the component changed.
  bool SetFont(int row, const TFont& font);
  // Loads a picture row from a PNG or BMP file; a file that does not load is reported.
  bool LoadPicture(int row, const std::string& path);

 private:
  struct TResolved {
    TPersistent* Owner = nullptr;
    const TPropInfo* Prop = nullptr;
  };
  TResolved Resolve(const std::string& path) const { return Resolve(Target(), path); }
  static TResolved Resolve(TComponent& target, const std::string& path);
  // Has the designed form paint a changed component again at its next paint.
  void ShowChange(TComponent& target);
  void AddRows(TPersistent& object, const std::string& prefix, int depth);
  bool Apply(const std::string& path, const std::string& valueText);

  TDesignDocument& FDocument;
  TDesignSurface& FSurface;
  std::vector<TInspectorRow> FRows;
  std::vector<std::string> FExpanded;  // paths of the open rows
};
