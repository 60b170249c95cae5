#include <string>

#include "a11y/atk/AtkObjects.h"
#include "a11y/atk/AtkProvider.h"
#include "ui/Application.h"

// The application as the bridge's root: named by the application's title, its children the
// forms that are shown.
namespace {

struct TRoot {
  AtkObject Parent;
};
struct TRootClass {
  AtkObjectClass Parent;
};

std::string& RootName() {
  static std::string name;
  return name;
}

const gchar* GetName(AtkObject*) {
  RootName() = Application ? Application->Title() : std::string();
  return RootName().c_str();
}

gint GetNChildren(AtkObject*) { return AtkFormCount(); }

AtkObject* RefChild(AtkObject*, gint index) {
  AtkObject* child = AtkAccessibleFor(AtkForm(index));
  return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

AtkObject* GetParent(AtkObject*) { return nullptr; }
gint GetIndexInParent(AtkObject*) { return -1; }

void ClassInit(gpointer klass, gpointer) {
  auto* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = GetName;
  atk->get_n_children = GetNChildren;
  atk->ref_child = RefChild;
  atk->get_parent = GetParent;
  atk->get_index_in_parent = GetIndexInParent;
}

GType RootType() {
  static GType type = 0;
  if (type) return type;
  GTypeInfo info{};
  info.class_size = sizeof(TRootClass);
  info.class_init = ClassInit;
  info.instance_size = sizeof(TRoot);
  type = g_type_register_static(ATK_TYPE_OBJECT, "TLayerAccessibleRoot", &info, GTypeFlags(0));
  return type;
}

}  // namespace

AtkObject* RootAccessible() {
  // Made once and kept for the life of the program, as the bridge keeps it too.
  static AtkObject* root = [] {
    auto* object = ATK_OBJECT(g_object_new(RootType(), nullptr));
    atk_object_initialize(object, nullptr);
    object->role = ATK_ROLE_APPLICATION;
    object->layer = ATK_LAYER_INVALID;
    return object;
  }();
  return root;
}
