/*
 * Checks how the screen resolution is found: parsing a figure from text, finding Xft.dpi in the
 * resource string, reading COLORGAUGE_DPI from the environment, and choosing among a forced value,
 * the Xft value and the display's value, with 96 as the fallback.
 */
#include "backend/DesktopResolution.h"

#include <gtest/gtest.h>

#include "TestEnvironment.h"

using namespace DesktopResolution;

TEST(DesktopResolution, ParsesAFigure) {
  struct Case {
    const char* text;
    int ppi;
  };
  // Only a plain decimal figure counts, blanks around it allowed; a fraction rounds half up (120.5
  // gives 121, 96.49 gives 96), and anything outside 48 to 480 or not parsed gives 0.
  const Case cases[] = {{"144", 144},   {" 192\t", 192}, {"144.0", 144},
                        {"120.5", 121}, {"96.49", 96},   {"48", 48},
                        {"480", 480},   {"47", 0},       {"481", 0},
                        {"0", 0},       {"", 0},         {"abc", 0},
                        {"-144", 0},    {"+144", 0},     {"1e2", 0},
                        {"0x90", 0},    {"14 4", 0},     {"144dpi", 0},
                        {"1.4.4", 0},   {".", 0},        {"99999999999999999999999999", 0}};
  for (const Case& c : cases) EXPECT_EQ(ParseResolution(c.text), c.ppi) << '"' << c.text << '"';
}

// What xrdb leaves in the resource manager string: the desktop's settings, one a line, sorted.
TEST(DesktopResolution, FindsXftDpiAmongTheResources) {
  struct Case {
    const char* resources;
    int ppi;
  };
  // Only a line whose key is exactly Xft.dpi counts, with blanks allowed around the key and colon;
  // its value goes by the figure rules above.
  const Case cases[] = {
      {"Xft.dpi:\t144\n", 144},
      {"Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", 192},
      {"  Xft.dpi : 120", 120},
      {"Xft.dpi:\t144\r\n", 144},
      {"Xcursor.size:\t24\nXft.hintstyle:\thintslight\n", 0},
      {"!Xft.dpi:\t144\n", 0},
      {"Xft.dpiScale:\t2\nXXft.dpi:\t144\n", 0},
      {"Xft.dpi:\tlarge\n", 0},
      {"Xft.dpi:\t9600\n", 0},
      {"Xft.dpi\n", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(XftDpiOf(c.resources), c.ppi) << c.resources;
}

TEST(DesktopResolution, TakesTheFirstUsableSource) {
  struct Case {
    int forced, xft, display, ppi;
  };
  // Zero means no value, and a source out of range (20, 500, 1000) is passed over like a missing
  // one: {0, 500, 120} gives 120.
  const Case cases[] = {{0, 0, 0, 96},  {0, 0, 110, 110}, {0, 144, 110, 144}, {192, 144, 110, 192},
                        {0, 0, 20, 96}, {0, 0, 1000, 96}, {0, 500, 120, 120}, {120, 0, 0, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forced << ' ' << c.xft << ' ' << c.display);
    EXPECT_EQ(Choose(c.forced, c.xft, c.display), c.ppi);
  }
}

TEST(DesktopResolution, IsForcedFromTheEnvironment) {
  struct Case {
    const char* value;
    int ppi;
  };
  const Case cases[] = {{nullptr, 0}, {"", 0},     {"144", 144},
                        {"192", 192}, {"huge", 0}, {"2000", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    SetTestEnvironment("COLORGAUGE_DPI", c.value);
    EXPECT_EQ(ForcedByEnvironment(), c.ppi);
  }
  // Unsets the variable so later tests do not see a forced resolution.
  SetTestEnvironment("COLORGAUGE_DPI", nullptr);
}
