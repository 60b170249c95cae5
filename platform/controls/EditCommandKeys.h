#pragma once

#include <cstdint>

#include "ui/Messages.h"

// The clipboard and undo keys that every text control answers alike: Ctrl+A, Ctrl+C, Ctrl+X,
// Ctrl+V, Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, and the older Shift+Delete, Ctrl+Insert and
// Shift+Insert. Runs the editor's command and returns true when the key is one of them.
template <class TEditor>
bool RunEditCommandKey(TEditor& editor, std::uint16_t key, TShiftState shift) {
  const bool extend = shift.Contains(ssShift);
  const bool ctrl = shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
  if (key == vk::Delete && extend) {
    editor.CutToClipboard();
    return true;
  }
  if (key == vk::Insert && (ctrl || extend)) {
    if (ctrl) editor.CopyToClipboard();
    if (extend) editor.PasteFromClipboard();
    return true;
  }
  if (!ctrl) return false;
  switch (key) {
    case 'A': editor.SelectAll(); return true;
    case 'C': editor.CopyToClipboard(); return true;
    case 'X': editor.CutToClipboard(); return true;
    case 'V': editor.PasteFromClipboard(); return true;
    case 'Z': extend ? editor.Redo() : editor.Undo(); return true;
    case 'Y': editor.Redo(); return true;
    default: return false;
  }
}
