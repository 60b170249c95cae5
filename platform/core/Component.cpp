#include "Component.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "ClassRegistry.h"
#include "Exceptions.h"

PUBLISH_CLASS(TComponent, TPersistent,
              PROPERTIES(Prop<&Self::FName, &Self::SetName>("Name"),
                         Prop<&Self::FTag, &Self::SetTag>("Tag", kDefaultTag)))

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
    throw EComponentError("'" + name + "' is not a valid component name");
  if (!name.empty() && FOwner) {
    TComponent* other = FOwner->FindComponent(name);
    if (other && other != this)
      throw EComponentError("A component named " + name + " already exists");
  }
  FName = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : FComponents)
    if (SameText(c->FName, name)) return c;
  return nullptr;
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
  if (component->FOwner) component->FOwner->RemoveComponent(component);
  FComponents.push_back(component);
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
  component->FOwner = nullptr;
}

void TComponent::Notification(TComponent*, TOperation) {}
