#include "a11y/atk/AtkProvider.h"

#include <atk-bridge.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "a11y/atk/AtkObjects.h"
#include "a11y/atk/AtkUtility.h"
#include "a11y/atk/GlibEventSource.h"
#include "backend/Backend.h"
#include "ui/AccessibleListener.h"
#include "ui/AccessibleText.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace {

// The first thing the accessibility stack reports goes to standard error as one line (a missing
// session bus, say); what follows from the same cause would only repeat it.
void LogOnce(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
  static bool said = false;
  if (said || (level & (G_LOG_LEVEL_DEBUG | G_LOG_LEVEL_INFO))) return;
  said = true;
  std::fprintf(stderr, "accessibility: %s\n", message ? message : "");
}

// Whether the environment names a session bus. Without one, the bus library would start a bus
// of its own for the display, with daemons that outlive the program; a program that finds no
// bus runs without accessibility instead.
bool SessionBusNamed() {
  for (const char* name : {"AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"}) {
    const char* value = std::getenv(name);
    // "disabled:" is what the SDL backend names when it found no bus, so that none is launched.
    if (value && *value && std::strncmp(value, "disabled:", 9) != 0) return true;
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && ::access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

class TAtkProvider final : public TAccessibleListener {
 public:
  ~TAtkProvider() override {
    // The controls outlive this library's statics; from here on they announce to no one.
    SetAccessibleListener(nullptr);
    if (FBackend) FBackend->SetEventSource(nullptr);
  }

  void Start() {
    FBackend = &CurrentBackend();
    FSource.OnFirstIdle = [this] { StartBridge(); };
    FSource.OnBackendGone = [this] { FBackend = nullptr; };
    if (!FBackend->SetEventSource(&FSource)) FBackend = nullptr;
  }

  AtkObject* For(TControl* control) {
    if (!control || !FRunning) return nullptr;
    if (AtkObject* existing = Existing(control)) return existing;
    AtkObject* object = NewControlAccessible(*control);
    FObjects.emplace(control, object);
    return object;
  }

  AtkObject* ItemFor(TControl* control, int index) {
    if (!control || !FRunning || index < 0 || index >= control->AccessibleItemCount())
      return nullptr;
    // The control must have its own object before its items do, as the items' parent.
    if (!For(control)) return nullptr;
    TItemObjects& items = FItems.try_emplace(control, control->AccessibleItemCount()).first->second;
    if (static_cast<std::size_t>(index) >= items.Objects.size())
      items.Objects.resize(static_cast<std::size_t>(index) + 1);
    AtkObject*& item = items.Objects[static_cast<std::size_t>(index)];
    if (!item) item = NewItemAccessible(*control, index);
    return item;
  }

  AtkObject* Existing(TControl* control) const {
    const auto it = FObjects.find(control);
    return it == FObjects.end() ? nullptr : it->second;
  }

  void AccessibleEvent(TControl& control, TAccessibleEventKind kind, TControl* child) override;
  bool AccessibleKey(const TBackendEvent& key) override;

 private:
  void StartBridge() {
    g_log_set_default_handler(LogOnce, nullptr);
    if (!SessionBusNamed()) {
      std::fprintf(stderr, "accessibility: no session bus, so assistive technology cannot "
                           "reach this program\n");
      return;
    }
    InstallAtkUtility();
    // The window may have had the keyboard since before the bridge started; a reader hears of
    // that once the bridge listens for it, as it would have then. The bridge adds its listeners
    // one after another, focus after windows, so the announcement waits for the main context to
    // be idle, when it has added them all.
    WhenWindowActivationListened([this] {
      g_idle_add(
          [](gpointer self) -> gboolean {
            static_cast<TAtkProvider*>(self)->AnnounceActiveWindows();
            return G_SOURCE_REMOVE;
          },
          this);
    });
    FRunning = true;
    SetAccessibleListener(this);
    if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) {
      // No bus: the program goes on as it would without accessibility.
      SetAccessibleListener(nullptr);
      FRunning = false;
    }
  }
  void FormShownOrHidden(TForm& form);
  void AnnounceActiveWindows() {
    if (!FRunning || !Application) return;
    for (TForm* f : Application->Forms())
      if (f->Showing() && f->HasWindowFocus()) WindowActivated(*f, true);
  }
  void WindowActivated(TForm& form, bool active);
  void Drop(TControl& control);
  void DropItems(TControl& control, AtkObject* parent);
  void StatesChanged(TControl& control, AtkObject* object);
  void SelectionChanged(TControl& control, AtkObject* object);
  void ItemsChanged(TControl& control, AtkObject* object);

  TBackend* FBackend = nullptr;
  TGlibEventSource FSource;
  bool FRunning = false;
  std::unordered_map<TControl*, AtkObject*> FObjects;
  // The item objects that the bridge has seen, by control and index (null where none yet), and
  // how many items the control had when it last said.
  struct TItemObjects {
    explicit TItemObjects(int count) : Count(count) {}
    int Count;
    std::vector<AtkObject*> Objects;
  };
  std::unordered_map<TControl*, TItemObjects> FItems;
  AtkObject* FFocused = nullptr;
};

TAtkProvider* gProvider = nullptr;

// The items' objects go defunct; with parent, the reader hears that they left it.
void TAtkProvider::DropItems(TControl& control, AtkObject* parent) {
  const auto it = FItems.find(&control);
  if (it == FItems.end()) return;
  std::vector<AtkObject*> items = std::move(it->second.Objects);
  FItems.erase(it);
  auto* w = dynamic_cast<TWinControl*>(&control);
  const int first = w ? w->ControlCount() : 0;
  for (std::size_t i = items.size(); i-- > 0;) {
    AtkObject* item = items[i];
    if (!item) continue;
    ItemData(item)->Owner = nullptr;
    if (parent)
      g_signal_emit_by_name(parent, "children-changed::remove", first + static_cast<gint>(i), item);
    atk_object_notify_state_change(item, ATK_STATE_DEFUNCT, TRUE);
    g_object_unref(item);
  }
}

void TAtkProvider::Drop(TControl& control) {
  DropItems(control, nullptr);
  const auto it = FObjects.find(&control);
  if (it == FObjects.end()) return;
  AtkObject* object = it->second;
  FObjects.erase(it);
  if (TAtkControlData* data = ControlData(object)) data->Control = nullptr;
  atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
  if (FFocused == object) FFocused = nullptr;
  g_object_unref(object);
}

void TAtkProvider::FormShownOrHidden(TForm& form) {
  AtkObject* object = For(&form);
  const bool shown = form.Showing();
  const int index = shown ? AtkFormIndex(&form) : AtkFormCount();
  g_signal_emit_by_name(RootAccessible(), shown ? "children-changed::add" : "children-changed::remove",
                        index, object);
  atk_object_notify_state_change(object, ATK_STATE_VISIBLE, form.Visible());
  atk_object_notify_state_change(object, ATK_STATE_SHOWING, shown);
  g_signal_emit_by_name(object, shown ? "create" : "destroy");
  if (shown) g_signal_emit_by_name(object, "activate");
}

// A reader follows the window that has the keyboard: it presents the window, and then the
// control in it that has the focus, which it asks to hear again since the focus it last heard
// of may have been in another program's window.
void TAtkProvider::WindowActivated(TForm& form, bool active) {
  AtkObject* object = For(&form);
  atk_object_notify_state_change(object, ATK_STATE_ACTIVE, active);
  g_signal_emit_by_name(object, active ? "activate" : "deactivate");
  if (!active) return;
  TWinControl* focused = form.FocusedControl();
  if (!focused || focused == &form) return;
  AtkObject* control = For(focused);
  if (FFocused && FFocused != control)
    atk_object_notify_state_change(FFocused, ATK_STATE_FOCUSED, FALSE);
  FFocused = control;
  atk_object_notify_state_change(control, ATK_STATE_FOCUSED, TRUE);
}

void TAtkProvider::StatesChanged(TControl& control, AtkObject* object) {
  TAtkControlData* data = ControlData(object);
  TAccessibleDescription d;
  control.DescribeAccessible(d);
  const TAccessibleStates now = d.States & ~asFocused;
  NotifyAtkStates(object, data->States, now);
  data->States = now;
}

// The control's selected child changed: the items the reader has seen tell their new states,
// and with the focus in the control the selected item is the one the reader follows.
void TAtkProvider::SelectionChanged(TControl& control, AtkObject* object) {
  // The children that are controls (a page control's pages) tell theirs where they have not.
  if (auto* w = dynamic_cast<TWinControl*>(&control))
    for (int i = 0; i < w->ControlCount(); ++i)
      if (AtkObject* child = Existing(w->Controls(i))) StatesChanged(*w->Controls(i), child);
  AtkObject* selected = nullptr;
  const auto it = FItems.find(&control);
  for (int i = 0; i < control.AccessibleItemCount(); ++i) {
    TAccessibleItem item;
    if (!control.AccessibleItem(i, item)) continue;
    AtkObject* seen = it != FItems.end() && static_cast<std::size_t>(i) < it->second.Objects.size()
                          ? it->second.Objects[static_cast<std::size_t>(i)]
                          : nullptr;
    if ((item.States & asSelected) && !selected) selected = seen ? seen : ItemFor(&control, i);
    if (!seen) continue;
    TAtkItemData* data = ItemData(seen);
    NotifyAtkStates(seen, data->States, item.States);
    data->States = item.States;
  }
  // Only an object with the selection interface has the signal (the inspector's list, not a
  // plain control whose items mark a selected one).
  if (ATK_IS_SELECTION(object)) g_signal_emit_by_name(object, "selection-changed");
  auto* w = dynamic_cast<TWinControl*>(&control);
  if (selected && w && w->Focused())
    g_signal_emit_by_name(object, "active-descendant-changed", selected);
}

void TAtkProvider::ItemsChanged(TControl& control, AtkObject* object) {
  const int count = control.AccessibleItemCount();
  const auto it = FItems.find(&control);
  if (it != FItems.end() && it->second.Count == count) {
    // As many items as before (a property row with a new value): the objects the reader has
    // seen stay, and tell what changed in them.
    for (std::size_t i = 0; i < it->second.Objects.size(); ++i) {
      AtkObject* seen = it->second.Objects[i];
      TAccessibleItem item;
      if (!seen || !control.AccessibleItem(static_cast<int>(i), item)) continue;
      TAtkItemData* data = ItemData(seen);
      if (item.Name != data->Name) {
        data->Name = item.Name;
        g_object_notify(G_OBJECT(seen), "accessible-name");
      }
      NotifyAtkStates(seen, data->States, item.States);
      data->States = item.States;
    }
    return;
  }
  DropItems(control, object);
  auto* w = dynamic_cast<TWinControl*>(&control);
  const int first = w ? w->ControlCount() : 0;
  for (int i = 0; i < control.AccessibleItemCount(); ++i)
    if (AtkObject* item = ItemFor(&control, i))
      g_signal_emit_by_name(object, "children-changed::add", first + i, item);
}

void TAtkProvider::AccessibleEvent(TControl& control, TAccessibleEventKind kind,
                                   TControl* child) {
  if (kind == TAccessibleEventKind::Destroyed) {
    Drop(control);
    return;
  }
  if (kind == TAccessibleEventKind::FocusGained) {
    AtkObject* object = For(&control);
    if (FFocused && FFocused != object)
      atk_object_notify_state_change(FFocused, ATK_STATE_FOCUSED, FALSE);
    FFocused = object;
    atk_object_notify_state_change(object, ATK_STATE_FOCUSED, TRUE);
    return;
  }
  if (kind == TAccessibleEventKind::Activated || kind == TAccessibleEventKind::Deactivated) {
    if (auto* form = dynamic_cast<TForm*>(&control))
      WindowActivated(*form, kind == TAccessibleEventKind::Activated);
    return;
  }
  if (kind == TAccessibleEventKind::StateChanged && !control.Parent()) {
    if (auto* form = dynamic_cast<TForm*>(&control)) FormShownOrHidden(*form);
    return;
  }
  // Nothing has been told of a control without an object, so there is nothing to update.
  AtkObject* object = Existing(&control);
  if (!object) return;
  TAtkControlData* data = ControlData(object);
  switch (kind) {
    case TAccessibleEventKind::ValueChanged: {
      TAccessibleValue v;
      if (!control.AccessibleValue(v)) return;
      g_object_notify(G_OBJECT(object), "accessible-value");
      g_signal_emit_by_name(object, "value-changed", v.Current, v.Text.c_str());
      return;
    }
    case TAccessibleEventKind::NameChanged:
      // A hint is the description, or the name where the control has no other.
      g_object_notify(G_OBJECT(object), "accessible-name");
      g_object_notify(G_OBJECT(object), "accessible-description");
      return;
    case TAccessibleEventKind::TextChanged: {
      TAccessibleText t;
      if (!control.AccessibleText(t)) return;
      const TAccessibleTextEdit edit = AccessibleTextEdit(data->Text, t.Content);
      data->Text = t.Content;
      const auto offset = static_cast<gint>(edit.Offset);
      if (!edit.Removed.empty())
        g_signal_emit_by_name(object, "text-remove::system", offset,
                              static_cast<gint>(AccessibleCharCount(edit.Removed)),
                              edit.Removed.c_str());
      if (!edit.Inserted.empty())
        g_signal_emit_by_name(object, "text-insert::system", offset,
                              static_cast<gint>(AccessibleCharCount(edit.Inserted)),
                              edit.Inserted.c_str());
      return;
    }
    case TAccessibleEventKind::CaretMoved: {
      TAccessibleText t;
      if (!control.AccessibleText(t)) return;
      if (t.SelectionStart != data->SelectionStart || t.SelectionEnd != data->SelectionEnd) {
        data->SelectionStart = t.SelectionStart;
        data->SelectionEnd = t.SelectionEnd;
        g_signal_emit_by_name(object, "text-selection-changed");
      }
      if (t.Caret == data->Caret) return;
      data->Caret = t.Caret;
      g_signal_emit_by_name(object, "text-caret-moved", static_cast<gint>(t.Caret));
      return;
    }
    case TAccessibleEventKind::StateChanged:
      StatesChanged(control, object);
      return;
    case TAccessibleEventKind::SelectionChanged:
      SelectionChanged(control, object);
      return;
    case TAccessibleEventKind::ItemsChanged:
      ItemsChanged(control, object);
      return;
    case TAccessibleEventKind::ChildAdded:
    case TAccessibleEventKind::ChildRemoved: {
      auto* parent = dynamic_cast<TWinControl*>(&control);
      if (!parent || !child) return;
      int index = -1;
      for (int i = 0; i < parent->ControlCount(); ++i)
        if (parent->Controls(i) == child) index = i;
      const bool added = kind == TAccessibleEventKind::ChildAdded;
      AtkObject* childObject = added ? For(child) : Existing(child);
      if (childObject)
        g_signal_emit_by_name(object, added ? "children-changed::add" : "children-changed::remove",
                              index, childObject);
      return;
    }
    default:
      return;
  }
}

bool TAtkProvider::AccessibleKey(const TBackendEvent& key) {
  // The reader matches its commands by the window system's key symbol and hardware code, so a
  // key that the window system gave no account of is not one it could use.
  const TNativeKey& n = key.Native;
  if (!FRunning || n.Code == 0) return false;
  // The key's text where it types a visible character, else the window system's name for it
  // ("Right", "space", "a" with Control held), as a reader echoes keys.
  const bool visible = !n.Text.empty() && static_cast<unsigned char>(n.Text[0]) > 0x20 &&
                       n.Text[0] != 0x7f;
  std::string text = visible ? n.Text : n.Name;
  AtkKeyEventStruct event{};
  event.type = key.Kind == TBackendEventKind::KeyDown ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
  event.state = n.State;
  event.keyval = n.Symbol;
  event.length = static_cast<gint>(text.size());
  event.string = text.data();
  event.keycode = static_cast<guint16>(n.Code);
  event.timestamp = n.Time;
  return AtkKeyListenersTake(event);
}

}  // namespace

AtkObject* AtkAccessibleFor(TControl* control) {
  return gProvider ? gProvider->For(control) : nullptr;
}

AtkObject* AtkItemAccessibleFor(TControl* control, int index) {
  return gProvider ? gProvider->ItemFor(control, index) : nullptr;
}

int AtkFormCount() {
  int n = 0;
  if (Application)
    for (TForm* f : Application->Forms()) n += f->Showing() ? 1 : 0;
  return n;
}

TControl* AtkForm(int index) {
  if (!Application || index < 0) return nullptr;
  for (TForm* f : Application->Forms())
    if (f->Showing() && index-- == 0) return f;
  return nullptr;
}

int AtkFormIndex(const TControl* form) {
  if (!Application) return -1;
  int i = 0;
  for (TForm* f : Application->Forms()) {
    if (f == form) return f->Showing() ? i : -1;
    if (f->Showing()) ++i;
  }
  return -1;
}

void InstallAtkProvider() {
  // Switched off as the desktop's toolkits are; and once is enough.
  const char* off = std::getenv("NO_AT_BRIDGE");
  if ((off && std::strcmp(off, "1") == 0) || gProvider) return;
  static TAtkProvider provider;
  gProvider = &provider;
  provider.Start();
}
