/*
 * Brush setters and Assign store a new colour or style and call Changed only when a value actually
 * differs.
 */
#include "Brush.h"

// Both properties are published with the class defaults.
PUBLISH_CLASS(TBrush, TPersistent,
              PROPERTIES(Prop<&Self::Color, &Self::SetColor>("Color", kDefaultColor),
                         Prop<&Self::Style, &Self::SetStyle>("Style", kDefaultStyle)))

void TBrush::SetColor(TColor v) {
  if (v == FColor) return;
  FColor = v;
  Changed();
}

void TBrush::SetStyle(TBrushStyle v) {
  if (v == FStyle) return;
  FStyle = v;
  Changed();
}

void TBrush::Assign(const TPersistent* source) {
  const auto* brush = dynamic_cast<const TBrush*>(source);
  if (!brush) return TPersistent::Assign(source);
  // Both fields are set before a single Changed, and equal values change nothing.
  if (brush->FColor == FColor && brush->FStyle == FStyle) return;
  FColor = brush->FColor;
  FStyle = brush->FStyle;
  Changed();
}
