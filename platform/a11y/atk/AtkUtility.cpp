#include "a11y/atk/AtkUtility.h"

#include <atk/atk.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "a11y/atk/AtkObjects.h"

namespace {

// A listener's key, as the bridge removes it by, to the signal and the hook it became.
std::map<guint, std::pair<guint, gulong>>& Listeners() {
  static std::map<guint, std::pair<guint, gulong>> listeners;
  return listeners;
}

std::function<void()>& WindowListened() {
  static std::function<void()> then;
  return then;
}

// "toolkit:type:signal" (the type an ATK object type or interface, "Gtk:AtkObject:state-change")
// or "window:signal" for the AtkWindow signals.
guint AddGlobalEventListener(GSignalEmissionHook listener, const gchar* eventType) {
  gchar** parts = g_strsplit(eventType, ":", 3);
  const guint n = g_strv_length(parts);
  GType type = 0;
  const gchar* signal = nullptr;
  if (n == 3) {
    type = g_type_from_name(parts[1]);
    signal = parts[2];
  } else if (n == 2 && g_str_equal(parts[0], "window")) {
    type = ATK_TYPE_WINDOW;
    signal = parts[1];
  }
  guint key = 0;
  if (type) {
    const guint id = g_signal_lookup(signal, type);
    if (id) {
      static guint next = 1;
      key = next++;
      const gulong hook =
          g_signal_add_emission_hook(id, 0, listener, g_strdup(eventType), g_free);
      Listeners()[key] = {id, hook};
    }
  }
  g_strfreev(parts);
  if (key && g_str_equal(eventType, "window:activate") && WindowListened()) {
    const std::function<void()> then = std::move(WindowListened());
    WindowListened() = nullptr;
    then();
  }
  return key;
}

void RemoveGlobalEventListener(guint key) {
  const auto it = Listeners().find(key);
  if (it == Listeners().end()) return;
  g_signal_remove_emission_hook(it->second.first, it->second.second);
  Listeners().erase(it);
}

// The key snoopers that the bridge adds, in the order added, by their keys.
struct TKeyListener {
  guint Key;
  AtkKeySnoopFunc Listener;
  gpointer Data;
};

std::vector<TKeyListener>& KeyListeners() {
  static std::vector<TKeyListener> listeners;
  return listeners;
}

guint AddKeyEventListener(AtkKeySnoopFunc listener, gpointer data) {
  if (!listener) return 0;
  static guint next = 1;
  KeyListeners().push_back({next, listener, data});
  return next++;
}

void RemoveKeyEventListener(guint key) {
  std::erase_if(KeyListeners(), [key](const TKeyListener& l) { return l.Key == key; });
}

AtkObject* GetRoot() { return RootAccessible(); }
const gchar* GetToolkitName() { return "colorgauge"; }
const gchar* GetToolkitVersion() { return "1.0"; }

}  // namespace

void InstallAtkUtility() {
  // The interface types must exist before the bridge names them in its listeners.
  g_type_ensure(ATK_TYPE_OBJECT);
  g_type_ensure(ATK_TYPE_COMPONENT);
  g_type_ensure(ATK_TYPE_VALUE);
  g_type_ensure(ATK_TYPE_TEXT);
  g_type_ensure(ATK_TYPE_WINDOW);
  g_type_ensure(ATK_TYPE_IMAGE);
  auto* klass = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
  klass->add_global_event_listener = AddGlobalEventListener;
  klass->remove_global_event_listener = RemoveGlobalEventListener;
  klass->add_key_event_listener = AddKeyEventListener;
  klass->remove_key_event_listener = RemoveKeyEventListener;
  klass->get_root = GetRoot;
  klass->get_toolkit_name = GetToolkitName;
  klass->get_toolkit_version = GetToolkitVersion;
}

void WhenWindowActivationListened(std::function<void()> then) { WindowListened() = std::move(then); }

bool AtkKeyListenersTake(AtkKeyEventStruct& event) {
  // A copy: a listener may remove itself, or another, while it runs.
  const std::vector<TKeyListener> listeners = KeyListeners();
  bool taken = false;
  for (const TKeyListener& l : listeners)
    if (l.Listener(&event, l.Data) != 0) taken = true;
  return taken;
}
