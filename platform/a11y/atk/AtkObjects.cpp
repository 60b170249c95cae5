/*
 * Builds and serves the ATK object of each control. NewControlAccessible asks the control which
 * interfaces it supports and picks, through TypeFor, a GType derived from one shared base type
 * with exactly that set. It then stores the control and a first snapshot of its states and text in
 * the object's TAtkControlData. The base type's callbacks read name, role, children, states and
 * relations from the control's current description on every query. Children number a windowed
 * control's child controls first and its accessible items after them, in RefChild, GetNChildren
 * and AccessibleChildStates alike. MapRole and the state table translate roles and states into
 * ATK's.
 */
#include "a11y/atk/AtkObjects.h"

#include <array>
#include <string>

#include "a11y/atk/AtkProvider.h"
#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/WinControl.h"

namespace {

// The AtkObject must stay first, so a GObject pointer can be reinterpreted as this struct.
// InstanceInit creates Data, and Finalize deletes it.
struct TLayerAccessible {
  AtkObject Parent;
  TAtkControlData* Data;
};
struct TLayerAccessibleClass {
  AtkObjectClass Parent;
};

// The interfaces an object implements beside AtkComponent, as bits of its type's index.
enum : unsigned { kValue = 1, kText = 2, kImage = 4, kWindow = 8, kSelection = 16, kKinds = 32 };

// Saved in BaseClassInit for Finalize to chain to. The derived types set no class init of their
// own, so they inherit this Finalize as well.
gpointer gBaseParentClass = nullptr;

// Declared ahead because the callbacks use it before its definition at the end of this namespace.
TAtkControlData* DataOf(AtkObject* object);

// Each call describes the control afresh, so a query sees its current name, role and states rather
// than those at creation.
TAccessibleDescription Describe(TControl& control) {
  TAccessibleDescription d;
  control.DescribeAccessible(d);
  return d;
}

const gchar* GetName(AtkObject* object) {
  TAtkControlData* data = DataOf(object);
  if (!data || !data->Control) return nullptr;
  // The string is kept in Data because ATK returns a const pointer that must outlive this call. It
  // stays valid until the next name query on the same object.
  data->Name = Describe(*data->Control).Name;
  return data->Name.c_str();
}

const gchar* GetDescription(AtkObject* object) {
  TAtkControlData* data = DataOf(object);
  if (!data || !data->Control) return nullptr;
  data->Description = Describe(*data->Control).Description;
  return data->Description.c_str();
}

AtkRole GetRole(AtkObject* object) {
  TControl* control = ControlOf(object);
  return control ? MapRole(Describe(*control).Role) : ATK_ROLE_UNKNOWN;
}

AtkObject* GetParent(AtkObject* object) {
  TControl* control = ControlOf(object);
  if (!control) return nullptr;
  if (control->Parent()) return AtkAccessibleFor(control->Parent());
  // A control with no parent is top-level, and its parent is the application's root object.
  return RootAccessible();
}

int ControlCountOf(TControl* control) {
  auto* w = dynamic_cast<TWinControl*>(control);
  // Only windowed controls hold child controls; any other control counts 0 and has only items.
  return w ? w->ControlCount() : 0;
}

gint GetNChildren(AtkObject* object) {
  TControl* control = ControlOf(object);
  return control ? ControlCountOf(control) + control->AccessibleItemCount() : 0;
}

// The controls first, then the items.
AtkObject* RefChild(AtkObject* object, gint index) {
  TControl* control = ControlOf(object);
  if (!control || index < 0) return nullptr;
  // Example: with 3 controls and 2 items, indices 0 to 2 are the controls, 3 and 4 are items 0 and
  // 1, and 5 or more gives null.
  const int controls = ControlCountOf(control);
  AtkObject* child = nullptr;
  if (index < controls)
    child = AtkAccessibleFor(static_cast<TWinControl*>(control)->Controls(index));
  else if (index - controls < control->AccessibleItemCount())
    child = AtkItemAccessibleFor(control, index - controls);
  // ref_child hands out a new reference that the caller releases, so the returned object is
  // referenced first.
  return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint GetIndexInParent(AtkObject* object) {
  TControl* control = ControlOf(object);
  if (!control) return -1;
  TWinControl* parent = control->Parent();
  // Top-level controls are numbered among the root's children by AtkFormIndex.
  if (!parent) return AtkFormIndex(control);
  for (int i = 0; i < parent->ControlCount(); ++i)
    if (parent->Controls(i) == control) return i;
  return -1;
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  TControl* control = ControlOf(object);
  if (!control) {
    // An object whose control is gone reports only defunct.
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
  }
  AddAtkStates(set, Describe(*control).States);
  // The frame holding the focus is the active one.
  if (!control->Parent() && Application && Application->ActiveForm() == control)
    atk_state_set_add_state(set, ATK_STATE_ACTIVE);
  return set;
}

AtkRelationSet* RefRelationSet(AtkObject* object) {
  AtkRelationSet* set = atk_relation_set_new();
  TControl* control = ControlOf(object);
  if (!control) return set;
  const TAccessibleDescription d = Describe(*control);
  // A missing target, or a target without an object, adds nothing. The set keeps its own reference
  // to the relation, so the local one is dropped.
  const auto add = [&](TControl* target, AtkRelationType type) {
    AtkObject* other = target ? AtkAccessibleFor(target) : nullptr;
    if (!other) return;
    AtkRelation* relation = atk_relation_new(&other, 1, type);
    atk_relation_set_add(set, relation);
    g_object_unref(relation);
  };
  add(d.LabelledBy, ATK_RELATION_LABELLED_BY);
  add(d.LabelFor, ATK_RELATION_LABEL_FOR);
  return set;
}

// Builds a new list each call with one name/value pair. The node and both strings are g_malloc'd
// for the caller to free.
AtkAttributeSet* GetAttributes(AtkObject* object) {
  auto* attr = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
  attr->name = g_strdup("toolkit");
  attr->value = g_strdup("colorgauge");
  return g_slist_append(nullptr, attr);
}

void Finalize(GObject* object) {
  auto* self = reinterpret_cast<TLayerAccessible*>(object);
  delete self->Data;
  self->Data = nullptr;
  // Data is deleted before the parent class finalizes the AtkObject.
  G_OBJECT_CLASS(gBaseParentClass)->finalize(object);
}

void BaseClassInit(gpointer klass, gpointer) {
  gBaseParentClass = g_type_class_peek_parent(klass);
  auto* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = GetName;
  atk->get_description = GetDescription;
  atk->get_role = GetRole;
  atk->get_parent = GetParent;
  atk->get_n_children = GetNChildren;
  atk->ref_child = RefChild;
  atk->get_index_in_parent = GetIndexInParent;
  atk->ref_state_set = RefStateSet;
  atk->ref_relation_set = RefRelationSet;
  atk->get_attributes = GetAttributes;
  G_OBJECT_CLASS(klass)->finalize = Finalize;
}

void InstanceInit(GTypeInstance* instance, gpointer) {
  reinterpret_cast<TLayerAccessible*>(instance)->Data = new TAtkControlData();
}

// Every control type derives from this type, and ControlData checks against it, so the check
// accepts objects of any interface combination.
GType BaseType() {
  static GType type = 0;
  if (type) return type;
  GTypeInfo info{};
  info.class_size = sizeof(TLayerAccessibleClass);
  info.class_init = BaseClassInit;
  info.instance_size = sizeof(TLayerAccessible);
  info.instance_init = InstanceInit;
  type = g_type_register_static(ATK_TYPE_OBJECT, "TLayerAccessible", &info, GTypeFlags(0));
  // Every control object answers extents, focus and layer through InitComponentInterface.
  const GInterfaceInfo component{
      [](gpointer iface, gpointer) { InitComponentInterface(static_cast<AtkComponentIface*>(iface)); },
      nullptr, nullptr};
  g_type_add_interface_static(type, ATK_TYPE_COMPONENT, &component);
  return type;
}

// The type for a set of interfaces, registered when first needed.
GType TypeFor(unsigned kinds) {
  // One slot for each combination of the five bits, 0 to 31. Slot 0 stays empty because that set
  // uses the base type itself.
  static std::array<GType, kKinds> types{};
  if (kinds == 0) return BaseType();
  if (types[kinds]) return types[kinds];
  GTypeInfo info{};
  info.class_size = sizeof(TLayerAccessibleClass);
  info.instance_size = sizeof(TLayerAccessible);
  // The name carries the bit set, so each combination gets a distinct type name. Example: value
  // plus window is 1 | 8 = 9, giving TLayerAccessible9.
  const std::string name = "TLayerAccessible" + std::to_string(kinds);
  // Class and instance init are null, so the new type inherits the base's callbacks, and the
  // base's instance init still creates Data.
  const GType type = g_type_register_static(BaseType(), name.c_str(), &info, GTypeFlags(0));
  if (kinds & kValue) {
    const GInterfaceInfo i{
        [](gpointer iface, gpointer) { InitValueInterface(static_cast<AtkValueIface*>(iface)); },
        nullptr, nullptr};
    g_type_add_interface_static(type, ATK_TYPE_VALUE, &i);
  }
  if (kinds & kText) {
    const GInterfaceInfo i{
        [](gpointer iface, gpointer) { InitTextInterface(static_cast<AtkTextIface*>(iface)); },
        nullptr, nullptr};
    g_type_add_interface_static(type, ATK_TYPE_TEXT, &i);
  }
  if (kinds & kImage) {
    const GInterfaceInfo i{
        [](gpointer iface, gpointer) { InitImageInterface(static_cast<AtkImageIface*>(iface)); },
        nullptr, nullptr};
    g_type_add_interface_static(type, ATK_TYPE_IMAGE, &i);
  }
  if (kinds & kSelection) {
    const GInterfaceInfo i{[](gpointer iface, gpointer) {
                             InitSelectionInterface(static_cast<AtkSelectionIface*>(iface));
                           },
                           nullptr, nullptr};
    g_type_add_interface_static(type, ATK_TYPE_SELECTION, &i);
  }
  if (kinds & kWindow) {
    // Added with no init function, so the type only declares the window interface.
    const GInterfaceInfo i{nullptr, nullptr, nullptr};
    g_type_add_interface_static(type, ATK_TYPE_WINDOW, &i);
  }
  types[kinds] = type;
  return type;
}

TAtkControlData* DataOf(AtkObject* object) { return ControlData(object); }

}  // namespace

AtkObject* NewControlAccessible(TControl& control) {
  // The type is chosen once from what the control reports now. The object keeps that interface set
  // for its whole life.
  const TAccessibleDescription d = Describe(control);
  unsigned kinds = 0;
  TAccessibleValue value;
  TAccessibleText text;
  if (control.AccessibleValue(value)) kinds |= kValue;
  const bool hasText = control.AccessibleText(text);
  if (hasText) kinds |= kText;
  if (d.Role == TAccessibleRole::Image) kinds |= kImage;
  if (control.AccessibleSelectsChildren()) kinds |= kSelection;
  // A control with no parent is a window, and gets the window interface and the window layer.
  if (!control.Parent()) kinds |= kWindow;
  auto* object = ATK_OBJECT(g_object_new(TypeFor(kinds), nullptr));
  TAtkControlData* data = ControlData(object);
  data->Control = &control;
  // The stored snapshot never carries the focused bit.
  data->States = d.States & ~asFocused;
  if (hasText) {
    data->Text = text.Content;
    data->Caret = text.Caret;
    data->SelectionStart = text.SelectionStart;
    data->SelectionEnd = text.SelectionEnd;
  }
  // The control pointer is passed as the initialization data. Role and layer are assigned
  // afterwards, so they do not depend on what initialization sets.
  atk_object_initialize(object, &control);
  object->role = MapRole(d.Role);
  object->layer = control.Parent() ? ATK_LAYER_WIDGET : ATK_LAYER_WINDOW;
  return object;
}

// Unknown, and any role without a case here, becomes ATK_ROLE_UNKNOWN.
AtkRole MapRole(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::Frame:
      return ATK_ROLE_FRAME;
    case TAccessibleRole::Alert:
      return ATK_ROLE_ALERT;
    case TAccessibleRole::Panel:
      return ATK_ROLE_PANEL;
    case TAccessibleRole::PushButton:
      return ATK_ROLE_PUSH_BUTTON;
    case TAccessibleRole::Label:
      return ATK_ROLE_LABEL;
    case TAccessibleRole::Image:
      return ATK_ROLE_IMAGE;
    case TAccessibleRole::ProgressBar:
      return ATK_ROLE_PROGRESS_BAR;
    case TAccessibleRole::Slider:
      return ATK_ROLE_SLIDER;
    case TAccessibleRole::Text:
      return ATK_ROLE_TEXT;
    case TAccessibleRole::PasswordText:
      return ATK_ROLE_PASSWORD_TEXT;
    case TAccessibleRole::CheckBox:
      return ATK_ROLE_CHECK_BOX;
    case TAccessibleRole::List:
      return ATK_ROLE_LIST;
    case TAccessibleRole::ListItem:
      return ATK_ROLE_LIST_ITEM;
    case TAccessibleRole::ComboBox:
      return ATK_ROLE_COMBO_BOX;
    case TAccessibleRole::PageTabList:
      return ATK_ROLE_PAGE_TAB_LIST;
    case TAccessibleRole::PageTab:
      return ATK_ROLE_PAGE_TAB;
    case TAccessibleRole::Dialog:
      return ATK_ROLE_DIALOG;
    case TAccessibleRole::Window:
      return ATK_ROLE_WINDOW;
    case TAccessibleRole::ToolBar:
      return ATK_ROLE_TOOL_BAR;
    case TAccessibleRole::ToggleButton:
      return ATK_ROLE_TOGGLE_BUTTON;
    case TAccessibleRole::Unknown:
      break;
  }
  return ATK_ROLE_UNKNOWN;
}

namespace {
struct TStateMap {
  TAccessibleStates Ours;
  AtkStateType Atk;
};
// One state may map to several ATK states: enabled sets both enabled and sensitive.
constexpr TStateMap kStates[] = {
    {asEnabled, ATK_STATE_ENABLED},        {asEnabled, ATK_STATE_SENSITIVE},
    {asFocusable, ATK_STATE_FOCUSABLE},    {asFocused, ATK_STATE_FOCUSED},
    {asVisible, ATK_STATE_VISIBLE},        {asShowing, ATK_STATE_SHOWING},
    {asMultiLine, ATK_STATE_MULTI_LINE},   {asEditable, ATK_STATE_EDITABLE},
    {asReadOnly, ATK_STATE_READ_ONLY},     {asHorizontal, ATK_STATE_HORIZONTAL},
    {asVertical, ATK_STATE_VERTICAL},      {asDefault, ATK_STATE_DEFAULT},
    {asSingleLine, ATK_STATE_SINGLE_LINE}, {asCheckable, ATK_STATE_CHECKABLE},
    {asChecked, ATK_STATE_CHECKED},        {asIndeterminate, ATK_STATE_INDETERMINATE},
    {asSelectable, ATK_STATE_SELECTABLE},  {asSelected, ATK_STATE_SELECTED},
    {asExpandable, ATK_STATE_EXPANDABLE},  {asExpanded, ATK_STATE_EXPANDED},
};
}  // namespace

// Only adds states to the set; states already in it stay.
void AddAtkStates(AtkStateSet* set, TAccessibleStates states) {
  for (const TStateMap& m : kStates)
    if (states & m.Ours) atk_state_set_add_state(set, m.Atk);
}

// Signals only the bits that differ, with their new value. Example: going from enabled plus
// visible to visible alone sends enabled false and sensitive false, and nothing for visible.
void NotifyAtkStates(AtkObject* object, TAccessibleStates before, TAccessibleStates after) {
  for (const TStateMap& m : kStates)
    if ((before ^ after) & m.Ours)
      atk_object_notify_state_change(object, m.Atk, (after & m.Ours) != 0);
}

// Uses RefChild's numbering, controls first and then items. Returns false for a negative index or
// an item the control does not report, and leaves states unchanged in that case.
bool AccessibleChildStates(TControl& control, int index, TAccessibleStates& states) {
  const int controls = ControlCountOf(&control);
  if (index < 0) return false;
  if (index < controls) {
    states = Describe(*static_cast<TWinControl&>(control).Controls(index)).States;
    return true;
  }
  TAccessibleItem item;
  if (!control.AccessibleItem(index - controls, item)) return false;
  states = item.States;
  return true;
}

TAtkControlData* ControlData(AtkObject* object) {
  // The type check returns null for objects not derived from the base type, item objects included.
  if (!object || !G_TYPE_CHECK_INSTANCE_TYPE(object, BaseType())) return nullptr;
  return reinterpret_cast<TLayerAccessible*>(object)->Data;
}

TControl* ControlOf(AtkObject* object) {
  TAtkControlData* data = ControlData(object);
  return data ? data->Control : nullptr;
}

// Runs the call inside the application's Guard when an application exists, and directly otherwise.
// The context pointer is passed through unchanged.
void GuardAccessibleCall(void (*call)(void*), void* context) {
  if (Application)
    Application->Guard([&] { call(context); });
  else
    call(context);
}
