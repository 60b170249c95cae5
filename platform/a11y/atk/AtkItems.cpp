/*
 * Each item object keeps only its owning control and index in its TAtkItemData. Name, role, states
 * and extents come from the control's AccessibleItem on every query. Item objects get a GType of
 * their own, derived from AtkObject and not from the control base type, so ControlOf never treats
 * them as control objects. In the parent's child numbering they come after the owner's child
 * controls.
 */
#include "a11y/atk/AtkObjects.h"
#include "a11y/atk/AtkProvider.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/WinControl.h"

// The objects of a control's items: a list's rows, a palette's icons. Each reads its item
// through its control whenever asked, so that it shows what the control shows now.
namespace {

// The AtkObject must stay first, so the GObject pointer can be reinterpreted as this struct.
// InstanceInit creates Data, and Finalize deletes it.
struct TItemAccessible {
  AtkObject Parent;
  TAtkItemData* Data;
};
struct TItemAccessibleClass {
  AtkObjectClass Parent;
};

gpointer gItemParentClass = nullptr;

bool ItemOf(AtkObject* object, TAccessibleItem& item) {
  TAtkItemData* data = ItemData(object);
  // False when the object is not an item, its owner is gone, or the owner no longer reports that
  // index.
  return data && data->Owner && data->Owner->AccessibleItem(data->Index, item);
}

const gchar* GetName(AtkObject* object) {
  TAtkItemData* data = ItemData(object);
  TAccessibleItem item;
  if (!ItemOf(object, item)) return nullptr;
  // The name is copied into the item data, so the returned pointer outlives the local item and
  // stays valid until the next name query.
  data->Name = item.Name;
  return data->Name.c_str();
}

AtkRole GetRole(AtkObject* object) {
  TAccessibleItem item;
  return ItemOf(object, item) ? MapRole(item.Role) : ATK_ROLE_UNKNOWN;
}

AtkObject* GetParent(AtkObject* object) {
  TAtkItemData* data = ItemData(object);
  return data && data->Owner ? AtkAccessibleFor(data->Owner) : nullptr;
}

gint GetNChildren(AtkObject*) { return 0; }
AtkObject* RefChild(AtkObject*, gint) { return nullptr; }

gint GetIndexInParent(AtkObject* object) {
  TAtkItemData* data = ItemData(object);
  // -1 for an object whose owner is gone.
  if (!data || !data->Owner) return -1;
  auto* w = dynamic_cast<TWinControl*>(data->Owner);
  // Items follow the owner's child controls, matching the control object's RefChild. Example: with
  // 3 child controls, item 2 is at index 5.
  return (w ? w->ControlCount() : 0) + data->Index;
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  TAccessibleItem item;
  if (ItemOf(object, item))
    AddAtkStates(set, item.States);
  else
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
  return set;
}

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                AtkCoordType coords) {
  TAccessibleItem item;
  // A vanished item measures as an empty rectangle, not whatever partial bounds the lookup left.
  if (!ItemOf(ATK_OBJECT(component), item)) item.ScreenBounds = TRect{};
  // Within the item's control, or within the window, or on the screen.
  TAtkItemData* data = ItemData(ATK_OBJECT(component));
  const TControl* owner = data ? data->Owner : nullptr;
  // Parent coordinates are relative to the owning control, and window coordinates are relative to
  // the owner's form.
  AtkExtentsIn(item.ScreenBounds, owner, owner ? owner->GetParentForm() : nullptr, coords, x, y,
               width, height);
}

void Finalize(GObject* object) {
  auto* self = reinterpret_cast<TItemAccessible*>(object);
  delete self->Data;
  self->Data = nullptr;
  // Data is freed before the parent class finalizes the AtkObject.
  G_OBJECT_CLASS(gItemParentClass)->finalize(object);
}

void ClassInit(gpointer klass, gpointer) {
  gItemParentClass = g_type_class_peek_parent(klass);
  auto* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = GetName;
  atk->get_role = GetRole;
  atk->get_parent = GetParent;
  atk->get_n_children = GetNChildren;
  atk->ref_child = RefChild;
  atk->get_index_in_parent = GetIndexInParent;
  atk->ref_state_set = RefStateSet;
  G_OBJECT_CLASS(klass)->finalize = Finalize;
}

void InstanceInit(GTypeInstance* instance, gpointer) {
  reinterpret_cast<TItemAccessible*>(instance)->Data = new TAtkItemData();
}

GType ItemType() {
  static GType type = 0;
  // The type is registered on the first call and cached in a function static after that.
  if (type) return type;
  GTypeInfo info{};
  info.class_size = sizeof(TItemAccessibleClass);
  info.class_init = ClassInit;
  info.instance_size = sizeof(TItemAccessible);
  info.instance_init = InstanceInit;
  type = g_type_register_static(ATK_TYPE_OBJECT, "TLayerAccessibleItem", &info, GTypeFlags(0));
  // For items, only extents are set in the component interface. Focus and layer callbacks are not
  // filled in here.
  const GInterfaceInfo component{[](gpointer iface, gpointer) {
                                   static_cast<AtkComponentIface*>(iface)->get_extents = GetExtents;
                                 },
                                 nullptr, nullptr};
  g_type_add_interface_static(type, ATK_TYPE_COMPONENT, &component);
  return type;
}

}  // namespace

AtkObject* NewItemAccessible(TControl& owner, int index) {
  auto* object = ATK_OBJECT(g_object_new(ItemType(), nullptr));
  TAtkItemData* data = ItemData(object);
  data->Owner = &owner;
  data->Index = index;
  // Role and layer are set after initialization, from the item as it is now. The states are kept
  // in Data as a first snapshot.
  atk_object_initialize(object, nullptr);
  TAccessibleItem item;
  owner.AccessibleItem(index, item);
  data->States = item.States;
  object->role = MapRole(item.Role);
  object->layer = ATK_LAYER_WIDGET;
  return object;
}

TAtkItemData* ItemData(AtkObject* object) {
  // The type check returns null for control objects and other GObjects, so they are never read as
  // items.
  if (!object || !G_TYPE_CHECK_INSTANCE_TYPE(object, ItemType())) return nullptr;
  return reinterpret_cast<TItemAccessible*>(object)->Data;
}
