#pragma once

// Run-time type information for published properties: each class declares its published
// properties once, in a table, and form files, the form reader and a designer list, read and
// set them by name through it.

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Event.h"
#include "Set.h"

class TObject;
class TPersistent;
class TComponent;

enum class TTypeKind { tkInteger, tkEnumeration, tkBoolean, tkSet, tkString, tkClass, tkMethod };

// A symbolic name for a value: an enumeration's member, or a named constant of an integer type
// (clWhite for a colour, crDefault for a cursor).
struct TIdent {
  const char* Name;
  std::int64_t Value;
};

class TClassInfo;

struct TTypeInfo {
  const char* Name;
  TTypeKind Kind;
  std::int64_t MinValue = 0;
  std::int64_t MaxValue = 0;
  std::span<const TIdent> Idents = {};
  const TTypeInfo* ElemType = nullptr;  // the element type of a set
  const TClassInfo& (*ClassOf)() = nullptr;  // the class of an object-valued property

  // The name of a value, or nullptr when the value has none.
  const char* IdentOf(std::int64_t value) const;
  // The value of a name, compared without regard to case.
  std::optional<std::int64_t> ValueOf(std::string_view name) const;
};

// TypeInfoOf<T>::Get() describes a property type. Enumerations, sets and named integer types
// get theirs through PUBLISH_ENUM and PUBLISH_IDENTS below.
template <class T, class = void>
struct TypeInfoOf;

template <>
struct TypeInfoOf<std::int32_t> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoOf<std::int16_t> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoOf<bool> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoOf<std::string> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoOf<TNotifyEvent> {
  static const TTypeInfo& Get();
};
template <class E>
struct TypeInfoOf<TSet<E>> {
  static const TTypeInfo& Get() {
    static const TTypeInfo info{"set", TTypeKind::tkSet, 0, 0, {}, &TypeInfoOf<E>::Get()};
    return info;
  }
};
template <class T>
struct TypeInfoOf<T*, std::enable_if_t<std::is_base_of_v<TPersistent, T>>> {
  static const TTypeInfo& Get() {
    static const TTypeInfo info{"class", TTypeKind::tkClass, 0, 0, {}, nullptr, &T::ClassInfo};
    return info;
  }
};

#define PUBLISH_TYPE_INFO_(Type, Kind, Min, Max, ...)                        \
  template <>                                                                \
  struct TypeInfoOf<Type> {                                                  \
    static const TTypeInfo& Get() {                                          \
      static constexpr TIdent idents[] = {__VA_ARGS__};                      \
      static const TTypeInfo info{#Type, TTypeKind::Kind, Min, Max, idents}; \
      return info;                                                           \
    }                                                                        \
  };

// Declares an enumeration's members for form files: PUBLISH_ENUM(TAlign, {"alNone", alNone}, ...).
// Use it at global scope, after the enumeration.
#define PUBLISH_ENUM(Type, ...) PUBLISH_TYPE_INFO_(Type, tkEnumeration, 0, 0, __VA_ARGS__)

// Declares an integer type with named constants (TColor with clWhite, ...) and its value range.
#define PUBLISH_IDENTS(Type, Min, Max, ...) \
  PUBLISH_TYPE_INFO_(Type, tkInteger, Min, Max, __VA_ARGS__)

// One published property. Only the accessors of its kind are set: ordinal ones for integers,
// enumerations, booleans and sets; string ones for strings; the object getter for nested
// objects (whose own published properties, or stored data, are what a form file holds); the
// method ones for events.
struct TPropInfo {
  const char* Name;
  const TTypeInfo* Type;
  std::optional<std::int64_t> Default;  // storage default of an ordinal property
  bool IsStored = true;                 // false: derived from other properties, never written
  // When set, the property is written only while it answers true (a control's Font while it
  // does not take its parent's).
  bool (*StoredIf)(const TObject*) = nullptr;

  std::int64_t (*GetOrd)(const TObject*) = nullptr;
  void (*SetOrd)(TObject*, std::int64_t) = nullptr;
  std::string (*GetStr)(const TObject*) = nullptr;
  void (*SetStr)(TObject*, const std::string&) = nullptr;
  TPersistent* (*GetObj)(const TObject*) = nullptr;
  void (*SetObj)(TObject*, TPersistent*) = nullptr;
  TNotifyEvent (*GetMethod)(const TObject*) = nullptr;
  void (*SetMethod)(TObject*, const TNotifyEvent&) = nullptr;

  TTypeKind Kind() const { return Type->Kind; }
  bool IsWritable() const { return SetOrd || SetStr || SetObj || SetMethod; }
  // A copy that a form file never stores (a font's Size, derived from its Height).
  TPropInfo NotStored() const {
    TPropInfo p = *this;
    p.IsStored = false;
    return p;
  }
};

// A published method, the target of an event binding in a form file ("OnChange = TrackBar1Change").
struct TMethodInfo {
  const char* Name;
  void (*Invoke)(TObject* self, TObject* sender);
};

class TClassInfo;

// A published field of a form class: the pointer to a component the form owns that the form
// reader sets to the component of the same name, and the owner clears when that component goes
// (Field<&TForm1::TrackBar1>("TrackBar1")). Its class is a function, because every class's
// information is made on first use.
struct TFieldInfo {
  const char* Name;
  const TClassInfo& (*Type)();
  TComponent* (*Get)(const TObject* self);
  void (*Set)(TObject* self, TComponent* value);  // value is of Type or nullptr
};

class TClassInfo {
 public:
  using TCreator = TComponent* (*)(TComponent* owner);

  TClassInfo(const char* name, const TClassInfo* parent, TCreator creator,
             std::vector<TPropInfo> props = {}, std::vector<TMethodInfo> methods = {},
             std::vector<TFieldInfo> fields = {});

  const char* Name() const { return FName; }
  const TClassInfo* Parent() const { return FParent; }
  // Creates an instance with the given owner; nullptr for classes that are not components or
  // cannot be created on their own.
  TCreator Creator() const { return FCreator; }
  // Every published property, inherited ones first, in published order.
  const std::vector<const TPropInfo*>& Properties() const { return FTables->All; }
  const TPropInfo* FindProperty(std::string_view name) const;
  const TMethodInfo* FindMethod(std::string_view name) const;
  // The class's own published methods in declared order; an ancestor's are its own.
  const std::vector<TMethodInfo>& Methods() const { return FTables->Methods; }
  // The class's own published fields in declared order, and a field of it or an ancestor.
  const std::vector<TFieldInfo>& Fields() const { return FTables->Fields; }
  const TFieldInfo* FindField(std::string_view name) const;
  bool InheritsFrom(const TClassInfo& other) const;

 private:
  const char* FName;
  const TClassInfo* FParent;
  TCreator FCreator;
  struct TTables {
    std::vector<TPropInfo> Own;
    std::vector<TMethodInfo> Methods;
    std::vector<TFieldInfo> Fields;
    std::vector<const TPropInfo*> All;
  };
  // Made once and kept for the whole process, so that the class information stays trivially
  // destructible: objects destroyed late in the process's exit (the application and its forms,
  // held by a static) still ask for their class after the statics that hold it have gone.
  const TTables* FTables;
};

// Case-insensitive comparison of identifiers, as the platform compares names.
bool SameText(std::string_view a, std::string_view b);

namespace typeinfo_detail {

template <class M>
struct Member;
template <class C, class V>
struct Member<V C::*> {
  using Class = C;
  using Value = std::remove_cvref_t<V>;
};
template <class C, class R>
struct Member<R (C::*)() const> {
  using Class = C;
  using Value = std::remove_cvref_t<R>;
};

template <auto Getter, class C>
decltype(auto) Read(const C* c) {
  if constexpr (std::is_member_function_pointer_v<decltype(Getter)>)
    return (c->*Getter)();
  else
    return (c->*Getter);
}

template <auto Setter, class C, class V>
void Write(C* c, V&& v) {
  (c->*Setter)(std::forward<V>(v));
}

template <class V>
std::int64_t ToOrd(const V& v) {
  if constexpr (requires { v.Bits(); })
    return static_cast<std::int64_t>(v.Bits());
  else
    return static_cast<std::int64_t>(v);
}

template <class V>
V FromOrd(std::int64_t v) {
  if constexpr (requires { V::FromBits(0u); })
    return V::FromBits(static_cast<std::uint32_t>(v));
  else
    return static_cast<V>(v);
}

}  // namespace typeinfo_detail

// Builds a property entry from a getter (a field or a const member function) and a setter (a
// member function taking the value, or nullptr for a nested object that is only read):
//   Prop<&Self::FTag, &Self::SetTag>("Tag", 0)
// The second argument is the storage default; without one the value is always stored.
template <auto Getter, auto Setter = nullptr>
TPropInfo Prop(const char* name) {
  namespace d = typeinfo_detail;
  using M = d::Member<decltype(Getter)>;
  using C = typename M::Class;
  using V = typename M::Value;
  constexpr bool settable = !std::is_null_pointer_v<decltype(Setter)>;
  TPropInfo p{name, &TypeInfoOf<V>::Get()};
  if constexpr (std::is_same_v<V, std::string>) {
    p.GetStr = [](const TObject* o) {
      return std::string(d::Read<Getter>(static_cast<const C*>(o)));
    };
    if constexpr (settable)
      p.SetStr = [](TObject* o, const std::string& v) { d::Write<Setter>(static_cast<C*>(o), v); };
  } else if constexpr (std::is_same_v<V, TNotifyEvent>) {
    p.GetMethod = [](const TObject* o) {
      return TNotifyEvent(d::Read<Getter>(static_cast<const C*>(o)));
    };
    if constexpr (settable)
      p.SetMethod = [](TObject* o, const TNotifyEvent& v) {
        d::Write<Setter>(static_cast<C*>(o), v);
      };
  } else if constexpr (std::is_pointer_v<V>) {
    p.GetObj = [](const TObject* o) -> TPersistent* {
      return d::Read<Getter>(static_cast<const C*>(o));
    };
    if constexpr (settable)
      p.SetObj = [](TObject* o, TPersistent* v) {
        d::Write<Setter>(static_cast<C*>(o), static_cast<V>(v));
      };
  } else {
    p.GetOrd = [](const TObject* o) { return d::ToOrd(d::Read<Getter>(static_cast<const C*>(o))); };
    if constexpr (settable)
      p.SetOrd = [](TObject* o, std::int64_t v) {
        d::Write<Setter>(static_cast<C*>(o), d::FromOrd<V>(v));
      };
  }
  return p;
}

// Whether a value of type D may state the storage default of a property of type V: a value of
// the property's own type, or an integer for an integer property (a literal 0 for a SmallInt).
// An enumeration, a colour, a set or a Boolean takes only its own type, so that a default of
// the wrong kind (true for an Integer, 0 for a TColor, another enumeration's member) is a
// compile-time error rather than a number that happens to convert.
namespace typeinfo_detail {
template <class T>
inline constexpr bool kIsNumberType = std::is_integral_v<T> && !std::is_same_v<T, bool>;
template <class D, class V>
inline constexpr bool kIsStorageDefaultFor = std::is_same_v<D, V> ||
                                             (kIsNumberType<D> && kIsNumberType<V>);
}  // namespace typeinfo_detail
template <class D, class V>
concept StorageDefaultFor = typeinfo_detail::kIsStorageDefaultFor<D, V>;

// A storage default checked while the table compiles. An integer of another type than the
// property's must fit it: TStorageDefault<std::int16_t>(70000) is not a constant expression,
// so a table that states it does not compile.
template <class V>
class TStorageDefault {
 public:
  template <class D>
  requires StorageDefaultFor<D, V>
  consteval TStorageDefault(D value) : FValue(static_cast<V>(value)) {
    if constexpr (!std::same_as<D, V>)
      if (!std::in_range<V>(value)) throw "a storage default outside its property's range";
  }
  V Value() const { return FValue; }

 private:
  V FValue;
};

// The same entry with a storage default: a property whose value equals it is not written.
template <auto Getter, auto Setter = nullptr>
TPropInfo Prop(const char* name,
               TStorageDefault<typename typeinfo_detail::Member<decltype(Getter)>::Value> dflt) {
  TPropInfo p = Prop<Getter, Setter>(name);
  p.Default = typeinfo_detail::ToOrd(dflt.Value());
  return p;
}

// An event published straight from its TNotifyEvent field, read and assigned as it is:
//   EventProp<&Self::OnClick>("OnClick")
template <auto Field>
TPropInfo EventProp(const char* name) {
  static_assert(std::is_member_object_pointer_v<decltype(Field)>, "an event field expected");
  using M = typeinfo_detail::Member<decltype(Field)>;
  using C = typename M::Class;
  static_assert(std::is_same_v<typename M::Value, TNotifyEvent>, "an event field expected");
  TPropInfo p{name, &TypeInfoOf<TNotifyEvent>::Get()};
  p.GetMethod = [](const TObject* o) { return static_cast<const C*>(o)->*Field; };
  p.SetMethod = [](TObject* o, const TNotifyEvent& v) { static_cast<C*>(o)->*Field = v; };
  return p;
}

// A class's table from single entries and groups of them (a vector of entries that several
// classes publish alike), in the order given.
template <class... Entries>
std::vector<TPropInfo> PropTable(Entries&&... entries) {
  std::vector<TPropInfo> table;
  [[maybe_unused]] auto add = [&table](auto&& e) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(e)>, TPropInfo>)
      table.push_back(std::forward<decltype(e)>(e));
    else
      table.insert(table.end(), e.begin(), e.end());
  };
  (add(std::forward<Entries>(entries)), ...);
  return table;
}

// A published method of a form class: Method<&TForm1::TrackBar1Change>("TrackBar1Change").
template <auto Fn>
TMethodInfo Method(const char* name) {
  using C = typename typeinfo_detail::Member<decltype(Fn)>::Class;
  return {name, [](TObject* self, TObject* sender) { (static_cast<C*>(self)->*Fn)(sender); }};
}

template <auto F>
TFieldInfo Field(const char* name) {
  using C = typename typeinfo_detail::Member<decltype(F)>::Class;
  using P = typename typeinfo_detail::Member<decltype(F)>::Value;
  static_assert(std::is_member_object_pointer_v<decltype(F)> && std::is_pointer_v<P>,
                "a field holding a pointer to a component expected");
  using T = std::remove_pointer_t<P>;
  return {name, &T::ClassInfo,
          [](const TObject* self) -> TComponent* { return static_cast<const C*>(self)->*F; },
          [](TObject* self, TComponent* value) {
            static_cast<C*>(self)->*F = static_cast<T*>(value);
          }};
}

template <class T>
TClassInfo::TCreator CreatorOf() {
  if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*>)
    return [](TComponent* owner) -> TComponent* { return new T(owner); };
  else
    return nullptr;
}

// In a class body: declares its class information. Put it first, before any access specifier.
#define DECLARE_CLASS(Class)                                                  \
 public:                                                                      \
  static const TClassInfo& ClassInfo();                                       \
  const TClassInfo& ClassType() const override { return Class::ClassInfo(); } \
                                                                              \
 private:

// In the class's source file: its published properties and methods.
//   PUBLISH_CLASS(TFoo, TBar, PROPERTIES(Prop<&Self::FTag, &Self::SetTag>("Tag", 0)))
#define PROPERTIES(...) PropTable(__VA_ARGS__)
#define METHODS(...) \
  std::vector<TMethodInfo> { __VA_ARGS__ }
#define FIELDS(...) \
  std::vector<TFieldInfo> { __VA_ARGS__ }
#define PUBLISH_CLASS(Class, ParentClass, ...)                                   \
  const TClassInfo& Class::ClassInfo() {                                         \
    using Self [[maybe_unused]] = Class;                                         \
    static const TClassInfo info(#Class, &ParentClass::ClassInfo(),              \
                                 CreatorOf<Class>() __VA_OPT__(, ) __VA_ARGS__); \
    return info;                                                                 \
  }
