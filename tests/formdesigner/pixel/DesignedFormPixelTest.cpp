#include <functional>
#include <vector>

#include "DesignerFixture.h"
#include "graphics/Font.h"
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

// The gauge does not repaint for an attribute set on its percentage font, so the designer
// has the designed form paint it again after an edit of the font in the inspector, typed into
// a row or chosen in the font dialog: the text on the form is then the new font's.
TEST_F(DesignerTest, AFontEditedInTheInspectorShowsOnTheDesignedForm) {
  struct Case {
    const char* What;
    std::function<void(TObjectInspector&)> Edit;
  };
  const Case cases[] = {
      {"a row",
       [](TObjectInspector& inspector) {
         inspector.Toggle(inspector.FindRow("GGPercentFont"));
         ASSERT_TRUE(inspector.SetValue(inspector.FindRow("GGPercentFont.Height"), "-40"));
       }},
      {"the font dialog",
       [](TObjectInspector& inspector) {
         TFont chosen;
         chosen.Assign(inspector.FontOf(inspector.FindRow("GGPercentFont")));
         chosen.SetHeight(-40);
         ASSERT_TRUE(inspector.SetFont(inspector.FindRow("GGPercentFont"), chosen));
       }},
  };
  ASSERT_TRUE(Designer->Packages().Install(GAUGE_PACKAGE));
  int top = 24;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Each case a gauge of its own, below the one before.
    TDesignSurface& surface = Designer->Surface();
    surface.SetPlacing(Designer->Palette().FindItem("TUserColorGauge")->Class);
    surface.MouseDown({24, top}, 0);
    surface.MouseUp({224, top + 60}, 0);
    top += 80;
    ASSERT_TRUE(Set("GGProgress", "57"));
    TDesignedForm& form = Designer->Document().Form();
    form.Show();
    Application->ProcessMessages();
    TControl& gauge = *surface.Selection().at(0);
    const TPoint origin = gauge.ClientToForm({0, 0});
    const auto picture = [&] {
      std::vector<std::uint32_t> pixels;
      for (int y = 0; y < gauge.Height(); ++y)
        for (int x = 0; x < gauge.Width(); ++x)
          pixels.push_back(Backend->PresentedPixel(form.WindowId(), origin.X + x, origin.Y + y));
      return pixels;
    };
    const auto before = picture();

    c.Edit(Designer->Inspector());
    Application->ProcessMessages();
    EXPECT_NE(picture(), before);
    // What a gauge painted afresh with the new font shows.
    const auto edited = picture();
    gauge.Invalidate();
    Application->ProcessMessages();
    EXPECT_EQ(picture(), edited);
  }
}

}  // namespace
