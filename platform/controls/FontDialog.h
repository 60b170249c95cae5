#pragma once

#include <memory>

#include "core/Component.h"

class TFont;

// The font dialog: Execute shows a modal box of the installed font families (as the text
// engine lists them), the size in points (picked or typed), the style (regular, italic, bold,
// bold italic), the character set and a line of sample text in the font as it stands, and
// returns true when the user accepts with OK or Enter; Font then holds the choice. Cancel,
// Escape or closing the box returns false and leaves Font. Underline, strike-out and colour
// are kept as they were.
class TFontDialog : public TComponent {
  DECLARE_CLASS(TFontDialog)
 public:
  explicit TFontDialog(TComponent* owner);
  ~TFontDialog() override;

  TFont* Font() const { return FFont.get(); }
  void SetFont(const TFont* font);

  bool Execute();

 private:
  std::unique_ptr<TFont> FFont;
};
