/*
 * Tests MoveTo and LineTo on small white bitmaps, compared as text pictures. A line covers its
 * start but not its end, and the pen then stands on the end. A wide pen stamps a square on each
 * point. A clear pen only moves. Origin and clip shift and cut every line.
 */
#include <gtest/gtest.h>

#include "PixelPicture.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

namespace {

using namespace pixeltest;

// Draws the bitmap as text: white is '.', black 'X', blue 'L' and red 'R'.
std::string Lines(const TBitmap& b) {
  return Picture(b, {{kWhitePixel, '.'}, {kBlackPixel, 'X'}, {0x0000FF, 'L'}, {0xFF0000, 'R'}});
}

// From the centre of a 7 x 7 bitmap to each of eight points at distance 3, and to two points
// between them: the start is drawn, the end is not.
TEST(CanvasLine, EightDirectionsCoverTheStartAndStopBeforeTheEnd) {
  struct Case {
    const char* Name;
    TPoint To;
    const char* Expected;
  };
  // Shallow from (3, 3) to (6, 1) steps right three times and up twice, covering (3, 3), (4, 2)
  // and (5, 2). Steep to (2, 0) covers (3, 3), (3, 2) and (2, 1).
  const Case cases[] = {
      {"east", {6, 3}, ".......\n.......\n.......\n...XXX.\n.......\n.......\n......."},
      {"west", {0, 3}, ".......\n.......\n.......\n.XXX...\n.......\n.......\n......."},
      {"north", {3, 0}, ".......\n...X...\n...X...\n...X...\n.......\n.......\n......."},
      {"south", {3, 6}, ".......\n.......\n.......\n...X...\n...X...\n...X...\n......."},
      {"north-east", {6, 0}, ".......\n.....X.\n....X..\n...X...\n.......\n.......\n......."},
      {"north-west", {0, 0}, ".......\n.X.....\n..X....\n...X...\n.......\n.......\n......."},
      {"south-east", {6, 6}, ".......\n.......\n.......\n...X...\n....X..\n.....X.\n......."},
      {"south-west", {0, 6}, ".......\n.......\n.......\n...X...\n..X....\n.X.....\n......."},
      {"shallow", {6, 1}, ".......\n.......\n....XX.\n...X...\n.......\n.......\n......."},
      {"steep", {2, 0}, ".......\n..X....\n...X...\n...X...\n.......\n.......\n......."},
      {"no length", {3, 3}, ".......\n.......\n.......\n.......\n.......\n.......\n......."},
  };
  for (const auto& c : cases) {
    TBitmap b;
    b.SetSize(7, 7);
    b.Canvas()->MoveTo(3, 3);
    b.Canvas()->LineTo(c.To.X, c.To.Y);
    EXPECT_EQ(Lines(b), c.Expected) << c.Name;
    // The pen stands on the target even though that pixel is left undrawn.
    EXPECT_EQ(b.Canvas()->PenPos(), c.To) << c.Name;
  }
}

// The bevel of a gauge: two lines in the left-top colour, two in the right-bottom colour, each
// leaving out its end point, ending one pixel left of the bitmap.
TEST(CanvasLine, BevelSequenceGivesTheFourEdges) {
  struct Case {
    std::int32_t W, H;
    const char* Expected;
  };
  // For 1 x 1, the blue lines and the first red line have no length. Only the last red line, to
  // (-1, 0), draws (0, 0), giving "R".
  const Case cases[] = {
      {6, 4, "LLLLLR\nL....R\nL....R\nRRRRRR"},
      {3, 3, "LLR\nL.R\nRRR"},
      {2, 2, "LR\nRR"},
      {1, 1, "R"},
  };
  for (const auto& c : cases) {
    TBitmap b;
    b.SetSize(c.W, c.H);
    TCanvas& canvas = *b.Canvas();
    canvas.Pen()->SetColor(clBlue);  // left-top
    canvas.MoveTo(0, c.H - 1);
    canvas.LineTo(0, 0);
    canvas.LineTo(c.W - 1, 0);
    canvas.Pen()->SetColor(clRed);  // right-bottom
    canvas.LineTo(c.W - 1, c.H - 1);
    // Ending at -1 puts the undrawn end outside the bitmap, so (0, H - 1) is still drawn.
    canvas.LineTo(-1, c.H - 1);
    EXPECT_EQ(Lines(b), c.Expected) << c.W << "x" << c.H;
  }
}

TEST(CanvasLine, WidePensDrawASquareCentredOnEachPoint) {
  struct Case {
    const char* Name;
    std::int32_t Width;
    TPoint From, To;
    const char* Expected;
  };
  // Width 3 from (1, 3) to (5, 3) stamps squares on x = 1 to 4, covering x = 0 to 5 and y = 2 to
  // 4. An even width 2 reaches one pixel left and up: (3, 1) to (3, 4) covers columns 2 and 3,
  // rows 0 to 3.
  const Case cases[] = {
      {"width 3 east",
       3,
       {1, 3},
       {5, 3},
       ".......\n.......\nXXXXXX.\nXXXXXX.\nXXXXXX.\n.......\n......."},
      {"width 2 south",
       2,
       {3, 1},
       {3, 4},
       "..XX...\n..XX...\n..XX...\n..XX...\n.......\n.......\n......."},
      {"width 2 south-east",
       2,
       {1, 1},
       {4, 4},
       "XX.....\nXXX....\n.XXX...\n..XX...\n.......\n.......\n......."},
      {"width 3 west, cut by the edge",
       3,
       {1, 0},
       {-3, 0},
       "XXX....\nXXX....\n.......\n.......\n.......\n.......\n......."},
  };
  for (const auto& c : cases) {
    TBitmap b;
    b.SetSize(7, 7);
    b.Canvas()->Pen()->SetWidth(c.Width);
    b.Canvas()->MoveTo(c.From.X, c.From.Y);
    b.Canvas()->LineTo(c.To.X, c.To.Y);
    EXPECT_EQ(Lines(b), c.Expected) << c.Name;
  }
}

TEST(CanvasLine, ClearPenMovesWithoutDrawingAndClipHolds) {
  TBitmap b;
  b.SetSize(7, 7);
  TCanvas& c = *b.Canvas();
  c.Pen()->SetStyle(psClear);
  c.MoveTo(0, 0);
  c.LineTo(6, 6);
  EXPECT_EQ(c.PenPos(), Point(6, 6));
  c.Pen()->SetStyle(psSolid);
  c.SetOrigin({1, 0});
  // With the origin at (1, 0), logical columns 0 to 2 are device columns 1 to 3.
  c.SetClipRect(Rect(0, 0, 3, 7));  // device columns 1 to 3
  c.MoveTo(-5, 2);
  c.LineTo(40, 2);
  c.MoveTo(-3, -2);
  c.LineTo(7, 8);  // diagonal through the clip
  c.MoveTo(100000, -100000);
  c.LineTo(-100000, 100000);  // long, crossing the clip only at device (1, 0)
  // Row 2 is the horizontal line cut to columns 1 to 3. The diagonal runs device (-2, -2) to (8,
  // 8) and only (1, 1), (2, 2) and (3, 3) fall inside the clip. (1, 0) comes from the long line.
  EXPECT_EQ(Lines(b),
            Rows({".X.....", ".X.....", ".XXX...", "...X...", ".......", ".......", "......."}));
}

}  // namespace
