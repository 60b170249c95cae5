/*
 * Exercises TFont: its defaults, and the conversion between Height and a point Size at a
 * pixels-per-inch setting. It also covers the clamp at kMaxFontPixelHeight, notification through
 * OnChange, and how setters and Assign keep, drop or share the resolved TFontFace. Counter hooks
 * OnChange to count notifications, and each test builds fresh fonts, so no state carries between
 * cases. The last test reads the published property table, whose setters are the same ones the
 * other tests call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include "core/Exceptions.h"
#include "graphics/Font.h"
#include "graphics/text/FontKey.h"
#include "graphics/text/TextEngine.h"

namespace {

// Counts OnChange calls; it must outlive the font it is attached to, since the handler captures
// this.
struct Counter {
  int Changes = 0;
  void Attach(TFont& f) {
    f.OnChange = [this](TObject*) { ++Changes; };
  }
};

TEST(Font, DefaultsAreThePlatformsDefaultFont) {
  TFont f;
  EXPECT_EQ(f.Name(), "MS Sans Serif");
  EXPECT_EQ(f.Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(f.Pitch(), fpDefault);
  EXPECT_EQ(f.Height(), -11);
  EXPECT_EQ(f.Size(), 8);
  EXPECT_EQ(f.Color(), clWindowText);
  EXPECT_TRUE(f.Style().Empty());
  EXPECT_EQ(f.PixelsPerInch(), 96);
}

TEST(Font, HeightAndSizeConvertAsThePlatformRounds) {
  struct Case {
    std::int32_t Ppi, Height, Size;
  };
  // Size from Height: -27 is 20.25 points, -11 is 8.25; Height from Size rounds half away from
  // zero: 9 points is exactly 12 pixels, 8 points 10.67.
  const Case fromHeight[] = {{96, -27, 20}, {96, -11, 8}, {96, -12, 9},   {96, -13, 10},
                             {96, -1, 1},   {96, 0, 0},   {120, -27, 16}, {144, -12, 6}};
  // A fresh font per case, so the resolution is set before the height and Size is derived under
  // it; height -12 at 144 ppi gives 6 points.
  for (const auto& c : fromHeight) {
    TFont f;
    f.SetPixelsPerInch(c.Ppi);
    f.SetHeight(c.Height);
    EXPECT_EQ(f.Size(), c.Size) << c.Ppi << " ppi, height " << c.Height;
  }
  // Size 20 at 96 ppi is 26.67 pixels, rounded to 27; size 9 at 120 ppi is exactly 15.
  const Case fromSize[] = {{96, -12, 9}, {96, -11, 8}, {96, -27, 20}, {96, -13, 10}, {120, -15, 9}};
  for (const auto& c : fromSize) {
    TFont f;
    f.SetPixelsPerInch(c.Ppi);
    f.SetSize(c.Size);
    EXPECT_EQ(f.Height(), c.Height) << c.Ppi << " ppi, size " << c.Size;
  }
}

TEST(Font, HeightsStopAtTheMaximumEitherWay) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kTop = kMaxFontPixelHeight;
  struct Case {
    const char* Name;
    void (*Set)(TFont&);
    std::int32_t Height;
  };
  // Values past the limit are clamped to it with their sign kept. A positive size turns into a
  // negative height and a negative size into a positive one. Raising the resolution under an
  // existing size recomputes the height, which the clamp also catches.
  const Case cases[] = {
      {"height at the maximum", [](TFont& f) { f.SetHeight(-kTop); }, -kTop},
      {"height one past it", [](TFont& f) { f.SetHeight(-kTop - 1); }, -kTop},
      {"cell height past it", [](TFont& f) { f.SetHeight(kTop + 1); }, kTop},
      {"the least height", [](TFont& f) { f.SetHeight(kMin); }, -kTop},
      {"the greatest height", [](TFont& f) { f.SetHeight(kMax); }, kTop},
      {"the greatest size", [](TFont& f) { f.SetSize(kMax); }, -kTop},
      {"the least size", [](TFont& f) { f.SetSize(kMin); }, kTop},
      {"a size at the greatest resolution",
       [](TFont& f) {
         f.SetPixelsPerInch(kMax);
         f.SetSize(9);
       },
       -kTop},
      {"the resolution raised under a size",
       [](TFont& f) {
         f.SetSize(-9);
         f.SetPixelsPerInch(kMax);
       },
       kTop},
  };
  for (const Case& c : cases) {
    TFont f;
    c.Set(f);
    EXPECT_EQ(f.Height(), c.Height) << c.Name;
    // PixelHeight and the text engine's key both use the magnitude, so they agree with Height on
    // the clamped value.
    EXPECT_EQ(f.PixelHeight(), kTop) << c.Name;
    EXPECT_EQ(TextEngine::KeyOf(f).PixelHeight, kTop) << c.Name;
    // Size, derived back from the clamped height, stays within the limit too.
    EXPECT_LE(std::abs(f.Size()), kTop) << c.Name;
  }
}

TEST(Font, PixelsPerInchKeepsTheSize) {
  TFont f;
  f.SetSize(20);
  // Changing the resolution keeps Size and recomputes Height: 20 points at 144 ppi is 20 * 144 /
  // 72 = 40 pixels, stored as -40.
  f.SetPixelsPerInch(144);
  EXPECT_EQ(f.Size(), 20);
  EXPECT_EQ(f.Height(), -40);
  // A zero resolution raises before anything changes, so the height stays -40.
  EXPECT_THROW(f.SetPixelsPerInch(0), EInvalidOperation);
  EXPECT_EQ(f.Height(), -40);
}

// Each setter: the same value changes nothing; a new one notifies once. Only the colour leaves
// the resolved face in place.
TEST(Font, SettersNotifyOnlyOnChangeAndDropTheFaceExceptForColour) {
  struct Case {
    const char* Name;
    std::function<void(TFont&)> Same, Other;
    bool KeepsFace;
  };
  const std::vector<Case> cases = {
      {"Name", [](TFont& f) { f.SetName("MS Sans Serif"); },
       [](TFont& f) { f.SetName("DejaVu Sans"); }, false},
      {"Charset", [](TFont& f) { f.SetCharset(DEFAULT_CHARSET); },
       [](TFont& f) { f.SetCharset(HANGEUL_CHARSET); }, false},
      {"Pitch", [](TFont& f) { f.SetPitch(fpDefault); }, [](TFont& f) { f.SetPitch(fpFixed); },
       false},
      {"Height", [](TFont& f) { f.SetHeight(-11); }, [](TFont& f) { f.SetHeight(-27); }, false},
      {"Size", [](TFont& f) { f.SetSize(8); }, [](TFont& f) { f.SetSize(20); }, false},
      {"Style", [](TFont& f) { f.SetStyle({}); }, [](TFont& f) { f.SetStyle({fsBold}); }, false},
      {"Color", [](TFont& f) { f.SetColor(clWindowText); }, [](TFont& f) { f.SetColor(clRed); },
       true},
  };
  for (const auto& c : cases) {
    TFont f;
    Counter counter;
    counter.Attach(f);
    // Taken before any setter, so the same-value call can be shown not to resolve the face again.
    const TFontFace* face = &f.Face();
    c.Same(f);
    EXPECT_EQ(counter.Changes, 0) << c.Name;
    EXPECT_EQ(&f.Face(), face) << c.Name;
    c.Other(f);
    EXPECT_EQ(counter.Changes, 1) << c.Name;
    // Only the colour case compares the face after a real change.
    if (c.KeepsFace) {
      EXPECT_EQ(&f.Face(), face) << c.Name;
    }
  }
}

TEST(Font, ANewHeightIsMeasuredWithANewFace) {
  TFont f;
  f.SetName("DejaVu Sans");
  // Measuring the same string before and after the height change shows the face was resolved anew
  // for the larger height.
  const std::int32_t small = f.Face().Measure("57%").cy;
  f.SetHeight(-27);
  EXPECT_GT(f.Face().Measure("57%").cy, small);
}

TEST(Font, AssignCopiesEveryAttributeAndTheResolvedFace) {
  TFont source;
  source.SetName("DejaVu Sans");
  source.SetCharset(HANGEUL_CHARSET);
  source.SetPitch(fpVariable);
  source.SetHeight(-27);
  source.SetColor(clGreen);
  source.SetStyle({fsBold, fsItalic});
  const TFontFace* face = &source.Face();

  TFont copy;
  Counter counter;
  counter.Attach(copy);
  copy.Assign(&source);
  EXPECT_EQ(copy.Name(), "DejaVu Sans");
  EXPECT_EQ(copy.Charset(), HANGEUL_CHARSET);
  EXPECT_EQ(copy.Pitch(), fpVariable);
  EXPECT_EQ(copy.Height(), -27);
  // Size is derived from the copied height: -27 at 96 ppi is 20.25 points, truncated to 20.
  EXPECT_EQ(copy.Size(), 20);
  EXPECT_EQ(copy.Color(), clGreen);
  EXPECT_EQ(copy.Style(), (TFontStyles{fsBold, fsItalic}));
  // A whole Assign notifies once, not once per attribute.
  EXPECT_EQ(counter.Changes, 1);
  EXPECT_EQ(&copy.Face(), face);

  // Assigning the unchanged font again, as a paint does, is no change; a new colour is one
  // change that keeps the face.
  copy.Assign(&source);
  EXPECT_EQ(counter.Changes, 1);
  copy.SetColor(clRed);
  copy.Assign(&source);
  // Two changes: SetColor to red, then Assign restoring green.
  EXPECT_EQ(counter.Changes, 3);
  EXPECT_EQ(copy.Color(), clGreen);
  EXPECT_EQ(&copy.Face(), face);
}

TEST(Font, AFaceResolvedOnTheCopyIsSharedWithTheSource) {
  TFont source, copy;
  copy.Assign(&source);
  const TFontFace* face = &copy.Face();
  copy.Assign(&source);  // hands the copy's face back to the source
  EXPECT_EQ(&source.Face(), face);
}

TEST(Font, AssignFromNothingRaisesAndKeepsTheFont) {
  TFont f;
  f.SetHeight(-27);
  // A null source raises EConvertError and leaves every attribute as it was.
  EXPECT_THROW(f.Assign(nullptr), EConvertError);
  EXPECT_EQ(f.Height(), -27);
}

TEST(Font, PublishesItsAttributesInOrderWithTheirStorageDefaults) {
  const auto& props = TFont::ClassInfo().Properties();
  std::vector<std::string> names;
  for (const TPropInfo* p : props) names.push_back(p->Name);
  // Properties come out in alphabetical order.
  EXPECT_EQ(names, (std::vector<std::string>{"Charset", "Color", "Height", "Name", "Pitch", "Size",
                                             "Style"}));
  const TPropInfo* pitch = TFont::ClassInfo().FindProperty("Pitch");
  const TPropInfo* style = TFont::ClassInfo().FindProperty("Style");
  const TPropInfo* size = TFont::ClassInfo().FindProperty("Size");
  ASSERT_TRUE(pitch && style && size);
  EXPECT_EQ(pitch->Default, std::optional<std::int64_t>(fpDefault));
  EXPECT_EQ(style->Default, std::optional<std::int64_t>(0));
  // Size is not stored; Height alone records the font's scale.
  EXPECT_FALSE(size->IsStored);
  // These four have no default value.
  for (const char* always : {"Charset", "Color", "Height", "Name"})
    EXPECT_FALSE(TFont::ClassInfo().FindProperty(always)->Default.has_value()) << always;

  // Setting through the table goes through the setters, so Size still sets Height.
  TFont f;
  size->SetOrd(&f, 20);
  // 20 points at 96 ppi is 26.67 pixels, rounded away from zero to 27.
  EXPECT_EQ(f.Height(), -27);
}

}  // namespace
