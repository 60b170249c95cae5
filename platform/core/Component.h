#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Persistent.h"
#include "Set.h"

enum TComponentStateItem { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateItem>;

enum TOperation { opInsert, opRemove };

// A persistent object with a name and an owner. The owner destroys what it owns when it is
// destroyed, newest first; a component destroyed on its own leaves its owner's list.
class TComponent : public TPersistent {
  DECLARE_CLASS(TComponent)
 public:
  static constexpr std::int32_t kDefaultTag = 0;

  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  const std::string& Name() const { return FName; }
  // Raises EComponentError for a name that is not an identifier or that another component of
  // the same owner already has. An empty name is allowed.
  virtual void SetName(const std::string& name);
  std::int32_t Tag() const { return FTag; }
  void SetTag(std::int32_t tag) { FTag = tag; }

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int index) const {
    return FComponents.at(static_cast<std::size_t>(index));
  }
  // The owned component with this name, compared without regard to case, or nullptr. The owner
  // keeps an index of its components' names, so this takes constant time however many there are.
  TComponent* FindComponent(std::string_view name) const;

  TComponentState ComponentState() const { return FState; }
  void SetLoading(bool on);
  void SetDesigning(bool on);
  // Called by the form reader once every stored property of the whole form is applied.
  virtual void Loaded();

  // The component a form file nests this one in (a control's parent window), for the form reader
  // and writer. Components that have no parent keep the defaults.
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* parent) {}

  // Raises EComponentError, and changes nothing, when the component's name is taken here.
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

 protected:
  // Tells an owner that a component it owns arrives or goes.
  virtual void Notification(TComponent* component, TOperation operation);
  TComponentState FState;

 private:
  TComponent* FOwner = nullptr;
  std::string FName;
  std::int32_t FTag = kDefaultTag;
  std::vector<TComponent*> FComponents;
  // The named ones among FComponents, by their name folded to lower case as SameText compares.
  std::unordered_map<std::string, TComponent*> FNameIndex;
};

bool IsValidIdent(std::string_view name);
