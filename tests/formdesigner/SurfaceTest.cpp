/*
 * Drives the form designer's surface through its mouse and keyboard calls and checks the effect on
 * the selection, on the designed form's components and on the document text. The areas covered are
 * placing palette components, shift-click and rubber-band selection, moving and resizing on the
 * grid with undo and redo, clipboard round trips as form text, and creation and tab order. Tests
 * read the selected control back from the surface after each step instead of keeping an earlier
 * pointer.
 */
#include "DesignerFixture.h"
#include "ui/WinControl.h"

namespace {

// Bit masks built from the ssShift and ssCtrl ordinals, passed as the modifier argument of mouse
// and key calls; 0 means no modifier.
constexpr std::uint32_t kShift = 1u << ssShift, kCtrl = 1u << ssCtrl;

TEST_F(DesignerTest, PlacedComponentsAreNamedAfterTheirClassWithTheNextFreeOrdinal) {
  TControl* first = PlaceGauge({13, 20});
  TControl* second = PlaceGauge({100, 100});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->Name(), "UserColorGauge1");
  EXPECT_EQ(second->Name(), "UserColorGauge2");
  // The top left snaps to the grid; the component keeps the size it is made with.
  EXPECT_EQ(first->Left(), 16);
  EXPECT_EQ(first->Top(), 24);
  EXPECT_EQ(first->Parent(), &Designer->Document().Form());
  // A freed ordinal is taken again.
  Designer->Surface().Select(first);
  Designer->Surface().DeleteSelection();
  // Ordinal 2 is still taken, so the new gauge gets the lowest free ordinal, 1, not the count plus
  // one.
  EXPECT_EQ(PlaceGauge()->Name(), "UserColorGauge1");
}

TEST_F(DesignerTest, ADragOnTheFormWithAPaletteClassPlacesItOverTheSnappedRectangle) {
  ASSERT_TRUE(Designer->Packages().Install(GAUGE_PACKAGE));
  TDesignSurface& surface = Designer->Surface();
  // Arms placing mode, so the next drag creates this class instead of selecting.
  surface.SetPlacing(Designer->Palette().FindItem("TUserColorGauge")->Class);
  surface.MouseDown({10, 30}, 0);
  surface.MouseMove({60, 50}, 0);
  // Each corner snaps: (10, 30) gives (8, 32) and (213, 79) gives (216, 80). The intermediate move
  // does not change the result.
  surface.MouseUp({213, 79}, 0);
  ASSERT_EQ(surface.Selection().size(), 1u);
  EXPECT_EQ(surface.Selection()[0]->BoundsRect(), Rect(8, 32, 216, 80));
  // Placing mode ends after one placement.
  EXPECT_EQ(surface.Placing(), nullptr);
}

TEST_F(DesignerTest, ShiftClickAndTheRubberBandSelectSeveral) {
  TControl* a = PlaceGauge({0, 0});
  TControl* b = PlaceGauge({0, 120});
  TControl* c = PlaceGauge({0, 240});
  TDesignSurface& surface = Designer->Surface();
  const TPoint inA{a->Left() + 2, a->Top() + 2}, inC{c->Left() + 2, c->Top() + 2};
  surface.MouseDown(inA, 0);
  surface.MouseUp(inA, 0);
  // Shift adds to the selection, which keeps click order.
  surface.MouseDown(inC, kShift);
  surface.MouseUp(inC, kShift);
  EXPECT_EQ(surface.Selection(), (std::vector<TControl*>{a, c}));
  surface.MouseDown(inA, kShift);  // Shift on a selected one takes it out
  surface.MouseUp(inA, kShift);
  EXPECT_EQ(surface.Selection(), std::vector<TControl*>{c});
  // A band from an empty place touching a and b, not c.
  const TPoint empty{a->Left() + a->Width() + 20, a->Top() + 1};
  ASSERT_EQ(surface.ControlAt(empty), nullptr);
  surface.MouseDown(empty, 0);
  surface.MouseMove({a->Left() + 5, b->Top() + 5}, 0);
  EXPECT_TRUE(surface.Banding());
  // The band from that point to just inside b crosses a and b but stops above c at 240. Without
  // shift it replaces the earlier selection of c.
  surface.MouseUp({a->Left() + 5, b->Top() + 5}, 0);
  EXPECT_EQ(surface.Selection(), (std::vector<TControl*>{a, b}));
}

TEST_F(DesignerTest, MovingWithTheMouseSnapsAndUndoAndRedoStepThroughIt) {
  TControl* gauge = PlaceGauge({16, 16});
  TDesignSurface& surface = Designer->Surface();
  TDesignDocument& doc = Designer->Document();
  const TRect placed = gauge->BoundsRect();
  surface.MouseDown({20, 20}, 0);
  surface.MouseMove({31, 25}, 0);
  // The drag offset is (23, 17), so left 16 + 23 = 39 snaps to 40 and top 16 + 17 = 33 snaps to
  // 32.
  surface.MouseUp({43, 37}, 0);
  gauge = surface.Selection().at(0);
  EXPECT_EQ(gauge->Left(), 40);
  EXPECT_EQ(gauge->Top(), 32);
  surface.KeyDown(vk::Right, 0);
  EXPECT_EQ(surface.Selection().at(0)->Left(), 41);
  // The arrow key is one undo step and the whole drag another, so two undos return to the placed
  // rectangle.
  doc.Undo();
  EXPECT_EQ(surface.Selection().at(0)->Left(), 40);
  doc.Undo();
  EXPECT_EQ(surface.Selection().at(0)->BoundsRect(), placed);
  doc.Redo();
  EXPECT_EQ(surface.Selection().at(0)->Left(), 40);
  EXPECT_EQ(surface.Selection().at(0)->Top(), 32);
  doc.Redo();
  EXPECT_EQ(surface.Selection().at(0)->Left(), 41);
  EXPECT_FALSE(doc.CanRedo());
  // Undo past the placing removes the gauge.
  doc.Undo();
  doc.Undo();
  doc.Undo();
  EXPECT_TRUE(surface.Selection().empty());
  EXPECT_EQ(doc.Form().FindComponent("UserColorGauge1"), nullptr);
}

TEST_F(DesignerTest, ArrowKeysMoveByAPixelWithCtrlByTheGridAndWithShiftResize) {
  TControl* gauge = PlaceGauge({16, 16});
  const TRect r = gauge->BoundsRect();
  struct TCase {
    std::uint16_t Key;
    std::uint32_t Shift;
    TRect Expected;
  } cases[] = {
      {vk::Right, 0, r.Offset(1, 0)},
      {vk::Up, 0, r.Offset(0, -1)},
      {vk::Left, kCtrl, r.Offset(-TDesignSurface::kGrid, 0)},
      {vk::Down, kCtrl, r.Offset(0, TDesignSurface::kGrid)},
      {vk::Right, kShift, {r.Left, r.Top, r.Right + 1, r.Bottom}},
      {vk::Up, kShift, {r.Left, r.Top, r.Right, r.Bottom - 1}},
  };
  // Each case is undone before the next one, so every expectation is relative to r. Ctrl steps by
  // kGrid, and Shift moves only the right or bottom edge.
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Key << " " << c.Shift);
    EXPECT_TRUE(Designer->Surface().KeyDown(c.Key, c.Shift));
    EXPECT_EQ(Designer->Surface().Selection().at(0)->BoundsRect(), c.Expected);
    Designer->Document().Undo();
    EXPECT_EQ(Designer->Surface().Selection().at(0)->BoundsRect(), r);
  }
}

TEST_F(DesignerTest, TheHandlesResizeOnTheGrid) {
  TControl* gauge = PlaceGauge({16, 16});
  const TRect r = gauge->BoundsRect();
  TDesignSurface& surface = Designer->Surface();
  const TRect handle = TDesignSurface::HandleRect(*gauge, TDesignSurface::hBottomRight);
  // One pixel inside the handle square, so HandleAt hits it.
  const TPoint grab{handle.Left + 1, handle.Top + 1};
  EXPECT_EQ(surface.HandleAt(grab), TDesignSurface::hBottomRight);
  surface.MouseDown(grab, 0);
  // Only the right and bottom edges follow the mouse, each rounded to the nearest 8.
  surface.MouseUp({r.Right + 29, r.Bottom + 11}, 0);
  EXPECT_EQ(surface.Selection().at(0)->BoundsRect(),
            Rect(r.Left, r.Top, (r.Right + 29 + 4) / 8 * 8, (r.Bottom + 11 + 4) / 8 * 8));
  const TRect left = TDesignSurface::HandleRect(*surface.Selection().at(0), TDesignSurface::hLeft);
  surface.MouseDown({left.Left + 1, left.Top + 1}, 0);
  // Dragging the left handle to 16 - 9 = 7 snaps to 8. The y of 0 leaves the top as it was.
  surface.MouseUp({r.Left - 9, 0}, 0);
  EXPECT_EQ(surface.Selection().at(0)->Left(), 8);
  EXPECT_EQ(surface.Selection().at(0)->Top(), r.Top);
}

TEST_F(DesignerTest, CutCopyAndPasteGoThroughTheClipboardAsFormText) {
  TControl* gauge = PlaceGauge({16, 16});
  ASSERT_TRUE(Set("GGProgress", "57"));
  TDesignSurface& surface = Designer->Surface();
  surface.Copy();
  const std::string clip = CurrentBackend().ClipboardText();
  // rfind at position 0 checks that the text starts with the class, the name and an open brace.
  EXPECT_EQ(clip.rfind("TUserColorGauge UserColorGauge1 {", 0), 0u) << clip;
  EXPECT_NE(clip.find("GGProgress = 57"), std::string::npos) << clip;
  // The paste makes a new selected component on the form, with the next free ordinal and the
  // copied property.
  surface.Paste();
  ASSERT_EQ(surface.Selection().size(), 1u);
  TControl* copy = surface.Selection()[0];
  EXPECT_NE(copy, gauge);
  EXPECT_EQ(copy->Name(), "UserColorGauge2");
  EXPECT_EQ(Row("GGProgress"), "57");
  EXPECT_EQ(copy->Parent(), &Designer->Document().Form());
  surface.Cut();
  EXPECT_EQ(Designer->Document().Form().FindComponent("UserColorGauge2"), nullptr);
  // The cut freed ordinal 2 while leaving the text on the clipboard, so the paste reuses that
  // ordinal.
  surface.Paste();
  EXPECT_EQ(surface.Selection().at(0)->Name(), "UserColorGauge2");
  // Text that holds no components changes nothing and says so.
  CurrentBackend().SetClipboardText("hello");
  // A failed paste must leave the document text unchanged and show exactly one error dialog.
  const std::string before = Designer->Document().Text();
  surface.Paste();
  EXPECT_EQ(Designer->Document().Text(), before);
  ASSERT_EQ(Dialogs.size(), 1u);
  EXPECT_EQ(Dialogs[0].Type, mtError);
}

TEST_F(DesignerTest, CreationOrderIsTheOrderTheFileWritesAndTabOrderIsEditable) {
  ASSERT_NE(PlaceGauge({0, 0}), nullptr);
  TControl* b = PlaceGauge({0, 120});
  TDesignSurface& surface = Designer->Surface();
  // Moving b to the front makes its text come first in the document.
  surface.SetCreationOrder(*b, 0);
  const std::string text = Designer->Document().Text();
  EXPECT_LT(text.find("UserColorGauge2"), text.find("UserColorGauge1"));
  // The tab order is the order the controls come in the file, so it stays after a reload.
  auto tabOrder = [&] {
    auto* first =
        static_cast<TWinControl*>(Designer->Document().Form().FindComponent("UserColorGauge1"));
    auto* second =
        static_cast<TWinControl*>(Designer->Document().Form().FindComponent("UserColorGauge2"));
    return std::pair<int, int>(first->TabOrder(), second->TabOrder());
  };
  surface.SetCreationOrder(*b, 1);
  surface.SetTabOrder(*b, 0);
  EXPECT_EQ(tabOrder(), std::pair(1, 0));
  // Reloading the document from its own text rebuilds the form, and the tab order must survive.
  Designer->Document().ReplaceText(Designer->Document().Text());
  EXPECT_EQ(tabOrder(), std::pair(1, 0));
}

}  // namespace
