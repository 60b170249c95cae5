/*
 * Tests TColorDialog's modal run. Execute returns true when the user accepts and false on Escape,
 * and Color then holds the result. Keys are either queued before Execute, or sent from the
 * backend's OnIdle hook, which finds the modal box and its colour grid, the box's first control.
 */
#include <vector>

#include "InputSteps.h"
#include "UiFixture.h"
#include "controls/ColorDialog.h"
#include "controls/ColorGrid.h"

namespace {

class ColorDialogTest : public UiTest {};

TEST_F(ColorDialogTest, ExecuteReturnsWhetherTheUserTookAColour) {
  struct Case {
    const char* Name;
    TColor Start;
    std::vector<TStep> Steps;
    bool WantAccepted;
    TColor Want;
  };
  // From clRed, Right then Down land on swatch 17. A colour with no swatch survives OK, but an
  // arrow from it starts at swatch 0.
  const Case cases[] = {
      {"Enter takes the colour there was", clRed, {Key(vk::Return)}, true, clRed},
      {"arrows move from it", clRed, {Key(vk::Right), Key(vk::Down), Key(vk::Return)}, true,
       TColorGrid::Swatch(17)},
      {"Escape leaves the colour", clRed, {Key(vk::Right), Key(vk::Escape)}, false, clRed},
      {"a colour that is no swatch stays on OK", ColorOf(0x123456), {Key(vk::Return)}, true,
       ColorOf(0x123456)},
      {"an arrow from no swatch starts at the first", ColorOf(0x123456), {Key(vk::Right), Key(vk::Return)},
       true, TColorGrid::Swatch(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TColorDialog dialog(nullptr);
    dialog.SetColor(c.Start);
    // Queued before the box exists: input without a window goes to the modal one.
    for (const TStep& s : c.Steps) Backend->InjectKey(s.Code, s.Shift);
    EXPECT_EQ(dialog.Execute(), c.WantAccepted);
    EXPECT_EQ(ColorToRGB(dialog.Color()), ColorToRGB(c.Want));
  }
}

TEST_F(ColorDialogTest, AClickSelectsASwatchWhichShowsItsRing) {
  TColorGrid* seen = nullptr;
  std::uint32_t ring = 0, inside = 0;
  TColorDialog dialog(nullptr);
  // The grid is the box's first control; a click on its last swatch, then a look, then OK.
  Backend->OnIdle = [&](THeadlessBackend& backend) {
    // Once seen is set the hook does nothing, so the click and the look happen only once.
    if (seen) return;
    for (TForm* form : Application->Forms())
      if (form->Modal() && form->ControlCount() > 0)
        seen = dynamic_cast<TColorGrid*>(form->Controls(0));
    if (!seen) return;
    // The last swatch, kCount - 1. A click 8 pixels into its cell selects it, and (1, 1) of the
    // cell is where its ring is drawn.
    const TRect cell = seen->CellRect(TColorGrid::kCount - 1);
    ClickAt(backend, seen->ClientToForm({cell.Left + 8, cell.Top + 8}));
    const TForm* form = seen->GetParentForm();
    const TPoint corner = seen->ClientToForm({cell.Left + 1, cell.Top + 1});
    ring = backend.PresentedPixel(form->WindowId(), corner.X, corner.Y);
    const TPoint middle = seen->ClientToForm({cell.Left + 8, cell.Top + 8});
    inside = backend.PresentedPixel(form->WindowId(), middle.X, middle.Y);
    backend.InjectKey(vk::Return, 0);
  };
  EXPECT_TRUE(dialog.Execute());
  // Cleared so the hook, which captures locals by reference, is not run after Execute returns.
  Backend->OnIdle = nullptr;
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(ColorToRGB(dialog.Color()), 0xFFFFFFu);
  EXPECT_EQ(ring, Px(clWindowFrame));
  EXPECT_EQ(inside, 0xFFFFFFu);
}

}  // namespace
