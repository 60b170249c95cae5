#pragma once

// The inherited properties that controls publish again. TControl and TWinControl publish only
// what every control has (position, size, cursor, help); a control chooses from this group the
// others it shows to form files, and its table is the group followed by its own properties:
//   PROPERTIES(InheritedProps<Self, ipCaption, ipEnabled, ipVisible>(), Prop<...>("Own"))
// The group always lists its members in one order (the order of TInheritedProp), whatever the
// order of the request, so every control's form text reads alike. Each storage default is the
// class's own constant (C::kDefaultTabStop), the one its fields start at.

#include <type_traits>
#include <vector>

#include "WinControl.h"
#include "core/TypeInfo.h"

enum TInheritedProp {
  ipCaption,
  ipColor,
  ipEnabled,
  ipFont,
  ipParentFont,
  ipTabOrder,
  ipTabStop,
  ipVisible
};

template <class C, TInheritedProp... Which>
std::vector<TPropInfo> InheritedProps() {
  static_assert(std::is_base_of_v<TControl, C>, "the group is for controls");
  constexpr auto has = [](TInheritedProp p) { return ((p == Which) || ...); };
  static_assert(std::is_base_of_v<TWinControl, C> || (!has(ipTabOrder) && !has(ipTabStop)),
                "only a windowed control has a tab order");
  std::vector<TPropInfo> props;
  if constexpr (has(ipCaption)) props.push_back(Prop<&C::Caption, &C::SetCaption>("Caption"));
  if constexpr (has(ipColor))
    props.push_back(Prop<&C::Color, &C::SetColor>("Color", C::kDefaultColor));
  if constexpr (has(ipEnabled))
    props.push_back(Prop<&C::Enabled, &C::SetEnabled>("Enabled", C::kDefaultEnabled));
  if constexpr (has(ipFont)) {
    // A font taken from the parent is the parent's to store.
    TPropInfo font = Prop<&C::Font>("Font");
    font.StoredIf = [](const TObject* o) { return !static_cast<const C*>(o)->ParentFont(); };
    props.push_back(font);
  }
  if constexpr (has(ipParentFont))
    props.push_back(Prop<&C::ParentFont, &C::SetParentFont>("ParentFont", C::kDefaultParentFont));
  if constexpr (has(ipTabOrder)) props.push_back(Prop<&C::TabOrder, &C::SetTabOrder>("TabOrder"));
  if constexpr (has(ipTabStop))
    props.push_back(Prop<&C::TabStop, &C::SetTabStop>("TabStop", C::kDefaultTabStop));
  if constexpr (has(ipVisible))
    props.push_back(Prop<&C::Visible, &C::SetVisible>("Visible", C::kDefaultVisible));
  return props;
}
