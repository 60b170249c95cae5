#include "DesignerFixture.h"
#include "ui/Application.h"
#include "ui/Control.h"

namespace {

// A gauge dragged onto the designed form, made 401 wide and set to 57 in the inspector, paints
// itself on the form's window: 227 of its 399 inner columns in the fore colour, as the demo
// shows the same values.
TEST_F(DesignerTest, APlacedGaugePaintsItsProgressLiveOnTheDesignedForm) {
  ASSERT_TRUE(Designer->Packages().Install(GAUGE_PACKAGE));
  TDesignSurface& surface = Designer->Surface();
  surface.SetPlacing(Designer->Palette().FindItem("TUserColorGauge")->Class);
  surface.MouseDown({24, 24}, 0);
  surface.MouseUp({424, 72}, 0);
  ASSERT_TRUE(Set("Width", "401"));
  ASSERT_TRUE(Set("GGProgress", "57"));
  TDesignedForm& form = Designer->Document().Form();
  form.Show();
  Application->ProcessMessages();
  const TControl& gauge = *surface.Selection().at(0);
  ASSERT_EQ(gauge.BoundsRect(), Rect(24, 24, 425, 72));
  const TPoint origin = gauge.ClientToForm({0, 0});
  const int y = origin.Y + 2;  // the inner row clear of the percentage
  const std::uint32_t fore = Backend->PresentedPixel(form.WindowId(), origin.X + 1, y);
  const std::uint32_t back = Backend->PresentedPixel(form.WindowId(), origin.X + 399, y);
  EXPECT_NE(fore, back);
  int filled = 0;
  for (int x = 1; x <= 399; ++x)
    filled += Backend->PresentedPixel(form.WindowId(), origin.X + x, y) == fore ? 1 : 0;
  EXPECT_EQ(filled, 227);
}

}  // namespace
