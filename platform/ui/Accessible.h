#pragma once

// How a control describes itself to assistive technology, in terms of no particular desktop: a
// provider for the system's accessibility interface (ATK on Linux) reads these and maps them to
// its own objects. Offsets into text are in characters (code points), never in bytes, as the
// desktop's readers count them.

#include <cstdint>
#include <string>

#include "core/Types.h"

class TControl;

enum class TAccessibleRole {
  Unknown,
  Frame,  // a top-level window
  Alert,  // a message box
  Panel,  // a window that only holds others
  PushButton,
  Label,
  Image,
  ProgressBar,
  Slider,
  Text,          // an editable or read-only text field, multi-line or not
  PasswordText,  // a text field that shows a mask for each character
  CheckBox,
  List,
  ListItem,
  ComboBox,
  PageTabList,  // a row of tabs over pages
  PageTab,      // one tab with its page
  Dialog,       // a modal window
  Window,       // a pop-up window (a combo box's list)
  ToolBar,      // a row of buttons (the designer's component palette)
  ToggleButton,
};

enum TAccessibleState : std::uint32_t {
  asEnabled = 1u << 0,
  asFocusable = 1u << 1,
  asFocused = 1u << 2,
  asVisible = 1u << 3,
  asShowing = 1u << 4,
  asMultiLine = 1u << 5,
  asEditable = 1u << 6,
  asReadOnly = 1u << 7,
  asHorizontal = 1u << 8,
  asVertical = 1u << 9,
  asDefault = 1u << 10,  // the button that Enter presses
  asSingleLine = 1u << 11,
  asCheckable = 1u << 12,
  asChecked = 1u << 13,        // a check box's tick, a toggle button pressed
  asIndeterminate = 1u << 14,  // a check box neither checked nor unchecked
  asSelectable = 1u << 15,
  asSelected = 1u << 16,  // a list's selected item, the active page's tab
  asExpandable = 1u << 17,
  asExpanded = 1u << 18,  // a combo box with its list down
};
using TAccessibleStates = std::uint32_t;
// The state where a condition holds, and none where it does not.
constexpr TAccessibleStates StateIf(bool on, TAccessibleState state) { return on ? state : 0u; }

// What every control has: its kind, what a reader says for it and where it is.
struct TAccessibleDescription {
  TAccessibleRole Role = TAccessibleRole::Unknown;
  std::string Name;         // the caption, or that of the label that names the control
  std::string Description;  // a longer hint
  TAccessibleStates States = 0;
  TRect ScreenBounds;
  TControl* LabelledBy = nullptr;  // the label whose caption is the name
  TControl* LabelFor = nullptr;    // for a label: the control it names
  TSize ImageSize;                 // for an image: its picture's size
};

// A value within a range: a gauge's progress, a track bar's position.
struct TAccessibleValue {
  double Minimum = 0;
  double Maximum = 0;
  double Current = 0;
  double Step = 0;  // the smallest change a user makes (0: any)
  bool Settable = false;
  std::string Text;  // the value as the control shows it ("57%"), or empty
};

// A text with its caret and selection, in characters from the start of the text. Paragraphs are
// joined with "\n", which counts as one character.
struct TAccessibleText {
  std::string Content;
  std::int64_t Caret = 0;
  std::int64_t SelectionStart = 0;
  std::int64_t SelectionEnd = 0;  // equal to SelectionStart when nothing is selected
};

// A part of a control that is no control of its own, such as a list's row or a palette's icon:
// a reader sees it as a child after the control's own children.
struct TAccessibleItem {
  TAccessibleRole Role = TAccessibleRole::Unknown;
  std::string Name;
  TAccessibleStates States = 0;
  TRect ScreenBounds;
};

// What changed, as a control announces it.
enum class TAccessibleEventKind {
  ValueChanged,
  NameChanged,
  TextChanged,  // the content changed; the provider finds what was inserted and deleted
  CaretMoved,
  FocusGained,
  StateChanged,      // shown, hidden, enabled or disabled, checked, expanded, ...
  SelectionChanged,  // another child or item is the selected one
  ItemsChanged,      // the items changed: new ones, fewer, or new names
  ChildAdded,        // the child is in place
  ChildRemoved,      // the child is about to go
  Destroyed,         // the control is going; nothing may use it after this
  Activated,         // a form's window took the keyboard from the window system
  Deactivated,       // a form's window gave it up
};
