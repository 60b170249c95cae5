/*
 * Each setter stores one pen attribute and calls Changed only when the value differs; Assign
 * copies all three at once and notifies just once.
 */
#include "Pen.h"

#include <algorithm>

PUBLISH_CLASS(TPen, TPersistent,
              PROPERTIES(Prop<&Self::Color, &Self::SetColor>("Color", kDefaultColor),
                         Prop<&Self::Style, &Self::SetStyle>("Style", kDefaultStyle),
                         Prop<&Self::Width, &Self::SetWidth>("Width", kDefaultWidth)))

void TPen::SetColor(TColor v) {
  if (v == FColor) return;
  FColor = v;
  Changed();
}

void TPen::SetWidth(std::int32_t v) {
  // Widths below 1 become 1 before the comparison, so SetWidth(0) on a default pen changes nothing
  // and sends no notice.
  v = std::max(v, 1);
  if (v == FWidth) return;
  FWidth = v;
  Changed();
}

void TPen::SetStyle(TPenStyle v) {
  if (v == FStyle) return;
  FStyle = v;
  Changed();
}

void TPen::Assign(const TPersistent* source) {
  const auto* pen = dynamic_cast<const TPen*>(source);
  if (!pen) return TPersistent::Assign(source);
  if (pen->FColor == FColor && pen->FWidth == FWidth && pen->FStyle == FStyle) return;
  FColor = pen->FColor;
  FWidth = pen->FWidth;
  FStyle = pen->FStyle;
  Changed();
}
