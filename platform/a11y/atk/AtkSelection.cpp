#include "a11y/atk/AtkObjects.h"
#include "ui/Control.h"

// The selected child of a control that selects one of its children (a list's row, a page's
// tab): which one it is, and a child selected by the reader as a user selects it.
namespace {

bool Selected(TControl& control, int index) {
  TAccessibleStates states = 0;
  return AccessibleChildStates(control, index, states) && (states & asSelected);
}

gint GetSelectionCount(AtkSelection* selection) {
  TControl* control = ControlOf(ATK_OBJECT(selection));
  if (!control) return 0;
  const gint n = atk_object_get_n_accessible_children(ATK_OBJECT(selection));
  gint count = 0;
  for (gint i = 0; i < n; ++i) count += Selected(*control, i) ? 1 : 0;
  return count;
}

AtkObject* RefSelection(AtkSelection* selection, gint which) {
  TControl* control = ControlOf(ATK_OBJECT(selection));
  if (!control) return nullptr;
  const gint n = atk_object_get_n_accessible_children(ATK_OBJECT(selection));
  for (gint i = 0; i < n; ++i)
    if (Selected(*control, i) && which-- == 0)
      return atk_object_ref_accessible_child(ATK_OBJECT(selection), i);
  return nullptr;
}

gboolean IsChildSelected(AtkSelection* selection, gint index) {
  TControl* control = ControlOf(ATK_OBJECT(selection));
  return control && Selected(*control, index);
}

gboolean AddSelection(AtkSelection* selection, gint index) {
  TControl* control = ControlOf(ATK_OBJECT(selection));
  if (!control) return FALSE;
  bool done = false;
  GuardAccessible([&] { done = control->SelectAccessibleChild(index); });
  return done;
}

// One child is always the selected one: it goes only when another is selected.
gboolean ClearSelection(AtkSelection*) { return FALSE; }
gboolean RemoveSelection(AtkSelection*, gint) { return FALSE; }
gboolean SelectAllSelection(AtkSelection*) { return FALSE; }

}  // namespace

void InitSelectionInterface(AtkSelectionIface* iface) {
  iface->get_selection_count = GetSelectionCount;
  iface->ref_selection = RefSelection;
  iface->is_child_selected = IsChildSelected;
  iface->add_selection = AddSelection;
  iface->clear_selection = ClearSelection;
  iface->remove_selection = RemoveSelection;
  iface->select_all_selection = SelectAllSelection;
}
