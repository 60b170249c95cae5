#include "Component.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "ClassRegistry.h"
#include "Exceptions.h"
#include "MessageText.h"

PUBLISH_CLASS(TComponent, TPersistent,
              PROPERTIES(Prop<&Self::FName, &Self::SetName>("Name"),
                         Prop<&Self::FTag, &Self::SetTag>("Tag", kDefaultTag)))

namespace {

// The key of a name in the owner's index: two names that SameText calls equal fold alike.
std::string FoldedName(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

bool IsValidIdent(std::string_view name) {
  if (name.empty()) return false;
  auto alpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
  if (!alpha(name[0])) return false;
  return std::all_of(name.begin() + 1, name.end(), [&](char c) {
    return alpha(c) || std::isdigit(static_cast<unsigned char>(c));
  });
}

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  FState.Include(csDestroying);
  // Newest first, so that a component created later (and perhaps referring to an earlier one)
  // goes first. Each leaves the list itself.
  while (!FComponents.empty()) delete FComponents.back();
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) {
  if (name == FName) return;
  if (!name.empty() && !IsValidIdent(name))
    throw EComponentError("'" + QuoteForMessage(name) + "' is not a valid component name");
  if (!FOwner) {
    FName = name;
    return;
  }
  // The new key goes in before the old one leaves, so that a clash changes nothing.
  if (!name.empty()) {
    auto [it, inserted] = FOwner->FNameIndex.try_emplace(FoldedName(name), this);
    if (!inserted && it->second != this)
      throw EComponentError("A component named " + QuoteForMessage(name) + " already exists");
  }
  // A rename that only changes case keeps the same key, which must stay.
  if (!FName.empty() && !SameText(FName, name)) FOwner->FNameIndex.erase(FoldedName(FName));
  FName = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty() || FNameIndex.empty()) return nullptr;
  const auto it = FNameIndex.find(FoldedName(name));
  return it == FNameIndex.end() ? nullptr : it->second;
}

void TComponent::SetLoading(bool on) {
  if (on)
    FState.Include(csLoading).Include(csReading);
  else
    FState.Exclude(csLoading).Exclude(csReading);
}

void TComponent::SetDesigning(bool on) {
  if (on)
    FState.Include(csDesigning);
  else
    FState.Exclude(csDesigning);
  for (TComponent* c : FComponents) c->SetDesigning(on);
}

void TComponent::Loaded() { SetLoading(false); }

void TComponent::InsertComponent(TComponent* component) {
  const std::string& name = component->FName;
  if (TComponent* other = FindComponent(name); other && other != component)
    throw EComponentError("A component named " + QuoteForMessage(name) + " already exists");
  if (component->FOwner) component->FOwner->RemoveComponent(component);
  FComponents.push_back(component);
  if (!name.empty()) {
    try {
      FNameIndex.emplace(FoldedName(name), component);
    } catch (...) {
      FComponents.pop_back();
      throw;
    }
  }
  component->FOwner = this;
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  // From the back: the owner's destructor and the form reader's undo destroy the newest first,
  // which makes each removal constant time instead of a scan of the whole list.
  auto it = std::find(FComponents.rbegin(), FComponents.rend(), component);
  if (it == FComponents.rend()) return;
  Notification(component, opRemove);
  FComponents.erase(std::next(it).base());
  if (!component->FName.empty()) FNameIndex.erase(FoldedName(component->FName));
  component->FOwner = nullptr;
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // A published field never points at a component that has gone.
  if (operation != opRemove) return;
  for (const TClassInfo* c = &ClassType(); c; c = c->Parent())
    for (const TFieldInfo& f : c->Fields())
      if (f.Get(this) == component) f.Set(this, nullptr);
}
