#pragma once

#include <string>
#include <vector>

#include "DialogTypes.h"
#include "ui/Form.h"

// The form of a message box: the kind's icon at the top left, the text beside it and a row of
// buttons centred below, the first of them focused. The buttons answer the keys: Enter and
// Space press the focused one, Escape the one that cancels.
class TMessageForm : public TForm {
  DECLARE_CLASS(TMessageForm)
 public:
  TMessageForm(TComponent* owner, const std::string& text, const std::string& caption,
               TMsgDlgType type, TMsgDlgButtons buttons);
  ~TMessageForm() override;
  void DescribeAccessible(TAccessibleDescription& d) const override;
  bool AccessibleText(TAccessibleText& t) const override;

  const std::string& Text() const { return FText; }
  // The icon's rectangle in client coordinates (empty for mtCustom).
  TRect IconRect() const { return FIconRect; }

  static constexpr std::int32_t kMargin = 12;
  static constexpr std::int32_t kIconSize = 32;
  static constexpr std::int32_t kButtonWidth = 75;
  static constexpr std::int32_t kButtonHeight = 25;
  static constexpr std::int32_t kButtonGap = 8;

 protected:
  void Paint() override;

 private:
  void Layout();
  void PaintIcon();

  std::string FText;
  std::vector<std::string> FLines;
  TMsgDlgType FType;
  TMsgDlgButtons FButtons;
  TRect FIconRect;
  TPoint FTextPos;
  std::int32_t FLineHeight = 13;
};
