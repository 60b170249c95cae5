#include "StyleFixture.h"
#include "UiFixture.h"
#include "controls/Button.h"
#include "ui/StyleButton.h"

using pixeltest::Rows;

namespace {

// A 23 x 11 button without a caption in each look, every pixel.
const std::string kNormal = Rows({
    "WWWWWWWWWWWWWWWWWWWWWWD",
    "WllllllllllllllllllllsD",
    "Wl...................sD",
    "Wl...................sD",
    "Wl...................sD",
    "Wl...................sD",
    "Wl...................sD",
    "Wl...................sD",
    "Wl...................sD",
    "WsssssssssssssssssssssD",
    "DDDDDDDDDDDDDDDDDDDDDDD",
});
const std::string kPressed = Rows({
    "sssssssssssssssssssssss",
    "s.....................s",
    "s.....................s",
    "s.....................s",
    "s.....................s",
    "s.....................s",
    "s.....................s",
    "s.....................s",
    "s.....................s",
    "s.....................s",
    "sssssssssssssssssssssss",
});
const std::string kDefault = Rows({
    "FFFFFFFFFFFFFFFFFFFFFFF",
    "FWWWWWWWWWWWWWWWWWWWWDF",
    "FWllllllllllllllllllsDF",
    "FWl.................sDF",
    "FWl.................sDF",
    "FWl.................sDF",
    "FWl.................sDF",
    "FWl.................sDF",
    "FWsssssssssssssssssssDF",
    "FDDDDDDDDDDDDDDDDDDDDDF",
    "FFFFFFFFFFFFFFFFFFFFFFF",
});
const std::string kFocused = Rows({
    "FFFFFFFFFFFFFFFFFFFFFFF",
    "FWWWWWWWWWWWWWWWWWWWWDF",
    "FWllllllllllllllllllsDF",
    "FWl.................sDF",
    "FWl.k.k.k.k.k.k.k.k.sDF",
    "FWl.................sDF",
    "FWl.k.k.k.k.k.k.k.k.sDF",
    "FWl.................sDF",
    "FWsssssssssssssssssssDF",
    "FDDDDDDDDDDDDDDDDDDDDDF",
    "FFFFFFFFFFFFFFFFFFFFFFF",
});
const std::string kFocusedPressed = Rows({
    "FFFFFFFFFFFFFFFFFFFFFFF",
    "FsssssssssssssssssssssF",
    "Fs...................sF",
    "Fs...................sF",
    "Fs..k.k.k.k.k.k.k.k..sF",
    "Fs...................sF",
    "Fs..k.k.k.k.k.k.k.k..sF",
    "Fs...................sF",
    "Fs...................sF",
    "FsssssssssssssssssssssF",
    "FFFFFFFFFFFFFFFFFFFFFFF",
});

TEST(StyleButton, EachLookOfTheFaceInFull) {
  struct Case {
    const char* name;
    TButtonLook look;
    const std::string& picture;
    TRect content;  // where the caption goes
  };
  const Case cases[] = {
      {"normal", {}, kNormal, {2, 2, 21, 9}},
      {"disabled: the face does not change", {false, false, false, false}, kNormal, {2, 2, 21, 9}},
      {"pressed: the caption moves right and down",
       {true, false, false, true},
       kPressed,
       {3, 3, 22, 10}},
      {"default", {false, true, false, true}, kDefault, {3, 3, 20, 8}},
      {"focused", {false, true, true, true}, kFocused, {3, 3, 20, 8}},
      {"focused and pressed", {true, true, true, true}, kFocusedPressed, {4, 4, 21, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(styletest::Draw(23, 11,
                              [&](TCanvas& canvas) {
                                DrawButton(canvas, {0, 0, 23, 11}, "", c.look);
                              }),
              c.picture);
    TRect content;
    styletest::Draw(23, 11, [&](TCanvas& canvas) {
      content = DrawButtonFace(canvas, {0, 0, 23, 11}, c.look);
    });
    EXPECT_EQ(content, c.content);
  }
}

// The button control chooses its look from its state and paints it through the painter.
TEST_F(UiTest, AButtonPaintsTheLookOfItsState) {
  TForm* form = MakeForm(40, 11);
  auto* other = new TProbe(form, nullptr, "other");
  other->SetParent(form);
  other->SetTabStop(true);
  other->SetBounds(30, 0, 10, 10);
  auto* button = new TButton(form);
  button->SetParent(form);
  button->SetCaption("");
  button->SetBounds(0, 0, 23, 11);
  form->SetActiveControl(other);
  form->Show();
  Application->ProcessMessages();
  auto presented = [&] {
    TBitmap b;
    b.SetSize(23, 11);
    for (std::int32_t y = 0; y < 11; ++y)
      for (std::int32_t x = 0; x < 23; ++x) b.ScanLine(y)[x] = Pixel(form, x, y);
    return pixeltest::Picture(b, styletest::Legend());
  };
  EXPECT_EQ(presented(), kNormal) << "without the focus";

  button->SetDefault(true);
  Application->ProcessMessages();
  EXPECT_EQ(presented(), kDefault) << "the default button without the focus";

  button->SetDefault(false);
  button->SetFocus();
  Application->ProcessMessages();
  EXPECT_EQ(presented(), kFocused) << "focused";

  TBackendEvent down;
  down.Kind = TBackendEventKind::MouseDown;
  down.Button = 1;
  down.Pos = {10, 5};
  Backend->Inject(down);
  Application->ProcessMessages();
  EXPECT_EQ(presented(), kFocusedPressed) << "held down by the mouse";
  TBackendEvent up = down;
  up.Kind = TBackendEventKind::MouseUp;
  Backend->Inject(up);
  Application->ProcessMessages();

  other->SetFocus();
  button->SetEnabled(false);
  Application->ProcessMessages();
  EXPECT_EQ(presented(), kNormal) << "disabled";
}

}  // namespace
