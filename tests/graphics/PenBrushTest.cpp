/*
 * Checks that TPen and TBrush setters fire OnChange only when a value really changes, and that a
 * pen's width is at least 1. Assign must copy every attribute but raise EConvertError on a null
 * source or one of the other type.
 */
#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "graphics/Brush.h"
#include "graphics/Pen.h"

namespace {

// Runs one change and returns how many times OnChange fired; the handler is cleared before
// returning because it captures the local counter.
template <class T>
int Changes(T& object, void (*change)(T&)) {
  int changes = 0;
  object.OnChange = [&](TObject*) { ++changes; };
  change(object);
  object.OnChange = {};
  return changes;
}

TEST(Pen, SettersNotifyOnlyOnChange) {
  struct Case {
    const char* Name;
    void (*Change)(TPen&);
    int Expected;
  };
  // Width 0 clamps to 1, which equals the default, so it notifies nothing.
  const Case cases[] = {
      {"same colour", [](TPen& p) { p.SetColor(clBlack); }, 0},
      {"new colour", [](TPen& p) { p.SetColor(clRed); }, 1},
      {"same width", [](TPen& p) { p.SetWidth(1); }, 0},
      {"width below 1 is 1", [](TPen& p) { p.SetWidth(0); }, 0},
      {"new width", [](TPen& p) { p.SetWidth(3); }, 1},
      {"same style", [](TPen& p) { p.SetStyle(psSolid); }, 0},
      {"new style", [](TPen& p) { p.SetStyle(psClear); }, 1},
  };
  for (const auto& c : cases) {
    TPen pen;
    EXPECT_EQ(Changes(pen, c.Change), c.Expected) << c.Name;
  }
  TPen pen;
  // Any width below 1, negative ones too, is stored as 1.
  pen.SetWidth(-5);
  EXPECT_EQ(pen.Width(), 1);
}

TEST(Brush, SettersNotifyOnlyOnChange) {
  struct Case {
    const char* Name;
    void (*Change)(TBrush&);
    int Expected;
  };
  const Case cases[] = {
      {"same colour", [](TBrush& b) { b.SetColor(clWhite); }, 0},
      {"new colour", [](TBrush& b) { b.SetColor(clRed); }, 1},
      {"same style", [](TBrush& b) { b.SetStyle(bsSolid); }, 0},
      {"new style", [](TBrush& b) { b.SetStyle(bsClear); }, 1},
  };
  for (const auto& c : cases) {
    TBrush brush;
    EXPECT_EQ(Changes(brush, c.Change), c.Expected) << c.Name;
  }
}

TEST(PenBrush, AssignCopiesAllAndRejectsNothingAndStrangers) {
  TPen pen, source;
  source.SetColor(clGreen);
  source.SetWidth(4);
  source.SetStyle(psDot);
  pen.Assign(&source);
  EXPECT_EQ(pen.Color(), clGreen);
  EXPECT_EQ(pen.Width(), 4);
  EXPECT_EQ(pen.Style(), psDot);
  // Assigning a source with equal values is no change.
  EXPECT_EQ(Changes<TPen>(pen,
                          [](TPen& p) {
                            TPen same;
                            same.SetColor(clGreen);
                            same.SetWidth(4);
                            same.SetStyle(psDot);
                            p.Assign(&same);
                          }),
            0);

  TBrush brush, brushSource;
  brushSource.SetColor(clBtnFace);
  brushSource.SetStyle(bsClear);
  brush.Assign(&brushSource);
  EXPECT_EQ(brush.Color(), clBtnFace);
  EXPECT_EQ(brush.Style(), bsClear);

  EXPECT_THROW(pen.Assign(nullptr), EConvertError);
  EXPECT_THROW(brush.Assign(nullptr), EConvertError);
  // A pen refuses a brush as its source, and the failed Assigns leave the pen's colour in place.
  EXPECT_THROW(pen.Assign(&brush), EConvertError);
  EXPECT_EQ(pen.Color(), clGreen);
}

}  // namespace
