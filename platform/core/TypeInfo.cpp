/*
 * Answers questions about type and class descriptions by name. Built-in type descriptions are
 * function-local statics made on first call. A class's information merges its parent's property
 * list with its own when it is built, so property lookup scans one list, while field and method
 * lookups walk the class and then each ancestor.
 */
#include "TypeInfo.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <type_traits>

#include "Object.h"

bool SameText(std::string_view a, std::string_view b) {
  // Lengths must match first; then each byte pair is folded with std::tolower, cast to unsigned
  // char so that bytes above 0x7F are not passed as negative values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

const char* TTypeInfo::IdentOf(std::int64_t value) const {
  // The first ident in declared order with this value wins, so a value with two names yields the
  // earlier one.
  for (const TIdent& id : Idents)
    if (id.Value == value) return id.Name;
  return nullptr;
}

std::optional<std::int64_t> TTypeInfo::ValueOf(std::string_view name) const {
  for (const TIdent& id : Idents)
    if (SameText(id.Name, name)) return id.Value;
  return std::nullopt;
}

const TTypeInfo& TypeInfoOf<std::int32_t>::Get() {
  static const TTypeInfo info{"Integer", TTypeKind::tkInteger,
                              std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max()};
  return info;
}

const TTypeInfo& TypeInfoOf<std::int16_t>::Get() {
  static const TTypeInfo info{"SmallInt", TTypeKind::tkInteger,
                              std::numeric_limits<std::int16_t>::min(),
                              std::numeric_limits<std::int16_t>::max()};
  return info;
}

const TTypeInfo& TypeInfoOf<bool>::Get() {
  static constexpr TIdent idents[] = {{"False", 0}, {"True", 1}};
  static const TTypeInfo info{"Boolean", TTypeKind::tkBoolean, 0, 1, idents};
  return info;
}

const TTypeInfo& TypeInfoOf<std::string>::Get() {
  static const TTypeInfo info{"String", TTypeKind::tkString};
  return info;
}

const TTypeInfo& TypeInfoOf<TNotifyEvent>::Get() {
  static const TTypeInfo info{"TNotifyEvent", TTypeKind::tkMethod};
  return info;
}

static_assert(std::is_trivially_destructible_v<TClassInfo>, "class information outlives its statics");

TClassInfo::TClassInfo(const char* name, const TClassInfo* parent, TCreator creator,
                       std::vector<TPropInfo> props, std::vector<TMethodInfo> methods,
                       std::vector<TFieldInfo> fields)
    : FName(name), FParent(parent), FCreator(creator) {
  // The tables are allocated once and never freed, which the static_assert above relies on. The
  // parent's list is copied first, so inherited properties lead, and an own property with a
  // matching name takes the inherited one's slot: parent [Tag, Font] and own [Font, Color] give
  // [Tag, own Font, Color]. Pointers into Own stay valid because Own is not resized afterwards.
  auto* tables = new TTables{std::move(props), std::move(methods), std::move(fields), {}};
  if (FParent) tables->All = FParent->FTables->All;
  for (const TPropInfo& p : tables->Own) {
    auto same = [&](const TPropInfo* q) { return SameText(q->Name, p.Name); };
    // A class may publish an inherited property again with another default; it keeps its place.
    if (auto it = std::find_if(tables->All.begin(), tables->All.end(), same); it != tables->All.end())
      *it = &p;
    else
      tables->All.push_back(&p);
  }
  FTables = tables;
}

const TFieldInfo* TClassInfo::FindField(std::string_view name) const {
  // Own fields are searched before an ancestor's, so a same-named field in a descendant shadows
  // the inherited one.
  for (const TClassInfo* c = this; c; c = c->FParent)
    for (const TFieldInfo& f : c->FTables->Fields)
      if (SameText(f.Name, name)) return &f;
  return nullptr;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
  for (const TPropInfo* p : FTables->All)
    if (SameText(p->Name, name)) return p;
  return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->FParent)
    for (const TMethodInfo& m : c->FTables->Methods)
      if (SameText(m.Name, name)) return &m;
  return nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c; c = c->FParent)
    if (c == &other) return true;
  return false;
}
