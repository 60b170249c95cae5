/*
 * Registers TEdit's published properties: some of the inherited control properties, the edit's own
 * settings, each bound to its getter and setter, and the OnChange and OnClick events.
 */
#include "Edit.h"

#include "ui/InheritedProps.h"

// Where a property names a default, it is the same constant the matching field of TCustomEdit
// starts from.
PUBLISH_CLASS(TEdit, TCustomEdit,
              PROPERTIES(InheritedProps<Self, ipColor, ipEnabled, ipFont, ipParentFont,
                                        ipTabOrder, ipTabStop, ipVisible>(),
                         Prop<&Self::AutoSelect, &Self::SetAutoSelect>("AutoSelect",
                                                                       kDefaultAutoSelect),
                         Prop<&Self::MaxLength, &Self::SetMaxLength>("MaxLength",
                                                                     kDefaultMaxLength),
                         Prop<&Self::PasswordChar, &Self::SetPasswordChar>("PasswordChar"),
                         Prop<&Self::ReadOnly, &Self::SetReadOnly>("ReadOnly", kDefaultReadOnly),
                         Prop<&Self::Text, &Self::SetText>("Text"),
                         EventProp<&Self::OnChange>("OnChange"),
                         EventProp<&Self::OnClick>("OnClick")))
