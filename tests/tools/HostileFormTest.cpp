// Hostile form files, each made by a row of the table, rendered by formtool in a process of its
// own under a memory and a time limit. Whatever a file holds, the tool must end on its own within
// the time, without a signal (an abort, a sanitizer's report), within the memory, and either
// render the form or say in one line on standard error why it cannot.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LimitedRun.h"
#include "ToolRunner.h"
#include "graphics/Bitmap.h"
#include "graphics/ImageFiles.h"
#include "streaming/FormLimits.h"

namespace {

constexpr std::uint64_t kMemory = 1536ull << 20;
// The limit is on the processor time the tool takes for a file, there to catch work that grows
// with the file faster than it should; the sanitizers slow every step by a constant factor, which
// the limit allows for. Processor time, unlike the time on the clock, does not grow when other
// work shares the machine; a run still going on the clock at several times the limit is taken
// for a hang and killed.
#ifdef LAYER_SANITIZED
constexpr double kCpuSeconds = 30;
#else
constexpr double kCpuSeconds = 10;
#endif
constexpr double kWallSeconds = 4 * kCpuSeconds;
// What the tool may use for one file of at most 1 MB (and, here, for every file).
constexpr long kPeakRssMb = 1024;

enum class TOutcome {
  Renders,  // exit 0 and a PNG image
  Fails,    // exit 1, one line naming each of the row's needles
  // A file that is merely large: exit 0, or exit 1 with one line that says a resource ran out
  // or a size is out of range. Which one depends on where the graphics layer sets its caps.
  Bounded,
};

struct THostileRow {
  const char* What;
  // Writes the file at the path it is given, or returns another path to render (a device).
  std::function<std::string(const std::string& path)> Make;
  TOutcome Outcome;
  std::vector<std::string> Needles;
};

std::string Written(const std::string& path, const std::string& text) {
  WriteWholeFile(path, text);
  return path;
}

// A maker for a fixed text.
std::function<std::string(const std::string&)> Text(std::function<std::string()> text) {
  return [text](const std::string& path) { return Written(path, text()); };
}

std::string Form(std::int64_t width, std::int64_t height, const std::string& body = "") {
  return "TForm F {\n  Width = " + std::to_string(width) +
         "\n  Height = " + std::to_string(height) + "\n" + body + "}\n";
}

std::string Gauge(const std::string& name, std::int64_t left, std::int64_t top, std::int64_t width,
                  std::int64_t height, const std::string& extra = "") {
  return "  TUserColorGauge " + name + " {\n    Left = " + std::to_string(left) +
         "\n    Top = " + std::to_string(top) + "\n    Width = " + std::to_string(width) +
         "\n    Height = " + std::to_string(height) +
         "\n    GGMaxValue = 100\n    GGProgress = 57\n" + extra + "  }\n";
}

std::string Repeat(std::size_t count, const std::function<std::string(std::size_t)>& item) {
  std::string s;
  for (std::size_t i = 0; i < count; ++i) s += item(i);
  return s;
}

// A name of the given length whose last characters tell it from its neighbours, the hardest case
// for a comparison that starts at the front.
std::string LongName(std::size_t length, std::size_t index) {
  std::string tail = std::to_string(index);
  return "B" + std::string(length - 1 - tail.size(), 'x') + tail;
}

std::string Buttons(std::size_t count, std::size_t nameLength) {
  return Repeat(count, [&](std::size_t i) {
    return "  TButton " + LongName(nameLength, i) +
           " {\n    Left = " + std::to_string(i % 40 * 10) +
           "\n    Top = " + std::to_string(i / 40 % 30 * 10) +
           "\n    Width = 9\n    Height = 9\n  }\n";
  });
}

// Pads a form with spaces after its closing brace to exactly size bytes.
std::string PaddedTo(std::string text, std::size_t size) {
  text.resize(size, ' ');
  return text;
}

// A sparse file: as large as asked, but nothing written.
std::string Sparse(const std::string& path, std::uintmax_t size) {
  Written(path, "TForm F {\n");
  std::filesystem::resize_file(path, size);
  return path;
}

// count combining acute accents (U+0301), two bytes each.
std::string CombiningMarks(std::size_t count) {
  std::string marks;
  for (std::size_t i = 0; i < count; ++i) marks += "\xCC\x81";
  return marks;
}

const std::string kMaxSize = std::to_string(formlimits::kMaxFileSize);

const std::vector<THostileRow>& Rows() {
  static const std::vector<THostileRow> rows = {
      // The window surface.
      {"a form 100000 x 100000", Text([] { return Form(100000, 100000); }), TOutcome::Fails, {}},
      {"a form 32767 x 32767", Text([] { return Form(32767, 32767); }), TOutcome::Fails, {}},
      {"a form 2147483647 wide", Text([] { return Form(2147483647, 100); }), TOutcome::Fails, {}},
      {"a form 2147483647 high", Text([] { return Form(100, 2147483647); }), TOutcome::Fails, {}},
      // A form no wider than its frame has no pixels to write.
      {"a form -2147483648 wide",
       Text([] { return Form(-2147483648LL, 100); }),
       TOutcome::Fails,
       {"An empty bitmap cannot be written as a PNG image"}},
      {"a form 2147483648 wide, beyond Integer",
       Text([] { return Form(2147483648LL, 100); }),
       TOutcome::Fails,
       {"Line 2", "property F.Width", "2147483648 is out of range"}},
      {"a form -2147483649 high, beyond Integer",
       Text([] { return Form(100, -2147483649LL); }),
       TOutcome::Fails,
       {"Line 3", "property F.Height", "-2147483649 is out of range"}},
      {"a form 4000 x 3000 with a gauge filling it",
       Text([] { return Form(4000, 3000, Gauge("G", 0, 0, 3990, 2970)); }),
       TOutcome::Renders,
       {}},
      // Gauges: two bitmaps of the inner area each, and the pixels under each child window.
      {"60 overlapping gauges of 32000 x 32000",
       Text([] {
         return Form(800, 600, Repeat(60, [](std::size_t i) {
                       return Gauge("G" + std::to_string(i), 0, 0, 32000, 32000);
                     }));
       }),
       TOutcome::Fails,
       {}},
      {"6 gauges of 8000 x 8000",
       Text([] {
         return Form(8000, 8000, Repeat(6, [](std::size_t i) {
                       return Gauge("G" + std::to_string(i), 0, 0, 8000, 8000);
                     }));
       }),
       TOutcome::Bounded,
       {}},
      {"40 gauges of 1000 x 1000",
       Text([] {
         return Form(1600, 1200, Repeat(40, [](std::size_t i) {
                       return Gauge("G" + std::to_string(i), i % 8 * 50, i / 8 * 50, 1000, 1000);
                     }));
       }),
       TOutcome::Renders,
       {}},
      // Windows stacked on one another: only what shows of each is painted.
      {"2000 full-size buttons stacked on a 4000 x 4000 form",
       Text([] {
         return Form(4000, 4000, Repeat(2000, [](std::size_t i) {
                       return "  TButton B" + std::to_string(i) +
                              " {\n    Width = 4000\n    Height = 4000\n  }\n";
                     }));
       }),
       TOutcome::Renders,
       {}},
      {"1000 full-size buttons, each one pixel above and left of the one beneath",
       Text([] {
         return Form(4000, 4000, Repeat(1000, [](std::size_t i) {
                       const std::string at = std::to_string(1000 - i);
                       return "  TButton B" + std::to_string(i) + " {\n    Left = " + at +
                              "\n    Top = " + at + "\n    Width = 4000\n    Height = 4000\n  }\n";
                     }));
       }),
       TOutcome::Renders,
       {}},
      // Fonts.
      {"three gauges with fonts 46000 pixels high",
       Text([] {
         return Form(3000, 1000, Repeat(3, [](std::size_t i) {
                       return Gauge("G" + std::to_string(i), 0, 300 * i, 2900, 300,
                                    "    GGPercentFont.Height = -46000\n");
                     }));
       }),
       TOutcome::Bounded,
       {}},
      // A font's height is negated to give its pixel size; the form's own font draws nothing
      // here, so the heights go to what draws text.
      {"GGPercentFont.Height = -2147483648",
       Text([] {
         return Form(200, 100,
                     Gauge("G", 0, 0, 100, 40, "    GGPercentFont.Height = -2147483648\n"));
       }),
       TOutcome::Bounded,
       {}},
      {"GGPercentFont.Height = 2147483647",
       Text([] {
         return Form(200, 100,
                     Gauge("G", 0, 0, 100, 40, "    GGPercentFont.Height = 2147483647\n"));
       }),
       TOutcome::Bounded,
       {}},
      {"a button inheriting Font.Height = -2147483648",
       Text([] {
         return Form(200, 100,
                     "  Font.Height = -2147483648\n  TButton B {\n    Width = 80\n    Height = 30\n"
                     "    Caption = \"OK\"\n  }\n");
       }),
       TOutcome::Bounded,
       {}},
      {"a gauge with a font 300 pixels high",
       Text([] {
         return Form(800, 400, Gauge("G", 0, 0, 780, 380, "    GGPercentFont.Height = -300\n"));
       }),
       TOutcome::Renders,
       {}},
      // Coordinates at the int32 ends.
      {"Top = -2147483648",
       Text([] { return Form(200, 100, Gauge("G", 0, -2147483648LL, 100, 40)); }),
       TOutcome::Bounded,
       {}},
      {"Left near the int32 maximum with a border",
       Text([] {
         return Form(200, 100,
                     "  BorderWidth = 2147483647\n" + Gauge("G", 2147483600, 2147483600, 100, 40));
       }),
       TOutcome::Bounded,
       {}},
      {"a gauge ending past the int32 maximum",
       Text([] { return Form(200, 100, Gauge("G", 2147483000, 0, 2147483647, 40)); }),
       TOutcome::Bounded,
       {}},
      // A size is cut where it would carry an edge past the int32 range, so this form keeps no
      // height, and there is no picture to write.
      {"a form at the int32 ends of Left and Top",
       Text([] {
         return "TForm F {\n  Left = -2147483648\n  Top = 2147483647\n  Width = 100\n  Height = "
                "80\n}\n";
       }),
       TOutcome::Fails,
       {"empty"}},
      {"buttons nested 20 deep, each offset by 2000000000",
       Text([] {
         std::string body;
         for (int i = 0; i < 20; ++i)
           body += "TButton B" + std::to_string(i) +
                   " {\nLeft = 2000000000\nTop = -2000000000\nWidth = 100\nHeight = 50\n";
         return Form(200, 100, body + std::string(20, '}'));
       }),
       TOutcome::Bounded,
       {}},
      // Names and the number of components.
      {"2500 buttons with names of 1500 characters",
       Text([] { return Form(420, 330, Buttons(2500, 1500)); }),
       TOutcome::Fails,
       {"Line 4", "an identifier longer than 255 characters"}},
      {"10000 buttons with names of 255 characters differing at the end",
       Text([] { return Form(420, 330, Buttons(formlimits::kMaxComponents, 255)); }),
       TOutcome::Renders,
       {}},
      {"10001 buttons",
       Text([] { return Form(420, 330, Buttons(formlimits::kMaxComponents + 1, 8)); }),
       TOutcome::Fails,
       {"more than 10000 components"}},
      {"a name of 16 MB and 1000 properties",
       Text([] {
         return "TForm " + std::string(formlimits::kMaxFileSize - 12000, 'N') + " {\n" +
                Repeat(1000, [](std::size_t) { return "  Tag = 1\n"; }) + "}\n";
       }),
       TOutcome::Fails,
       {"Line 1", "an identifier longer than 255 characters"}},
      {"a name of 255 characters and 1000 properties",
       Text([] {
         return "TForm " + LongName(255, 1) + " {\n" +
                Repeat(1000, [](std::size_t) { return "  Tag = 1\n"; }) + "}\n";
       }),
       TOutcome::Renders,
       {}},
      {"a block of 1001 properties",
       Text([] {
         return "TForm F {\n" + Repeat(1001, [](std::size_t) { return "  Tag = 1\n"; }) + "}\n";
       }),
       TOutcome::Fails,
       {"Line 1002", "property F.Tag", "more than 1000 properties"}},
      // The size of the input.
      {"/dev/zero",
       [](const std::string&) { return std::string("/dev/zero"); },
       TOutcome::Fails,
       {"Line 1, column 1", "larger than " + kMaxSize + " bytes"}},
      {"a 200 MB file",
       [](const std::string& path) { return Sparse(path, 200u << 20); },
       TOutcome::Fails,
       {"larger than " + kMaxSize + " bytes"}},
      {"a file one byte over the size limit",
       Text([] { return PaddedTo(Form(100, 80), formlimits::kMaxFileSize + 1); }),
       TOutcome::Fails,
       {"Line 1, column 1", "larger than " + kMaxSize + " bytes"}},
      {"a file exactly at the size limit",
       Text([] { return PaddedTo(Form(100, 80), formlimits::kMaxFileSize); }),
       TOutcome::Renders,
       {}},
      {"a 15 MB file of set elements",
       Text([] {
         std::string s = "TForm F {\n  Width = 100\n  Font.Style = [";
         while (s.size() < (15u << 20)) s += "fsBold, ";
         return s + "fsBold]\n}\n";
       }),
       TOutcome::Fails,
       {"Line 3", "property F.Font.Style", "more than 64 elements"}},
      {"a caption of 1 MB on a button",
       Text([] {
         return Form(400, 100,
                     "  TButton B {\n    Width = 300\n    Height = 40\n    Caption = \"" +
                         std::string(formlimits::kMaxStringLength, 'W') + "\"\n  }\n");
       }),
       TOutcome::Bounded,
       {}},
      // Shaping one cluster costs the square of its marks: they are shaped 30 at a time.
      {"160 KB of combining marks on one letter in a label",
       Text([] {
         return Form(400, 100,
                     "  TLabel L {\n    Caption = \"a" + CombiningMarks(80000) + "\"\n  }\n");
       }),
       TOutcome::Renders,
       {}},
      {"160 KB of combining marks on one letter in a memo",
       Text([] {
         return Form(400, 200,
                     "  TMemo M {\n    Width = 300\n    Height = 150\n    Lines = (\n      \"a" +
                         CombiningMarks(80000) + "\"\n      \"b\"\n    )\n  }\n");
       }),
       TOutcome::Renders,
       {}},
      // Each tab's width is measured once, not again for every tab before it.
      {"a page control with 9000 tab sheets",
       Text([] {
         return Form(600, 300,
                     "  TPageControl P {\n    Width = 500\n    Height = 200\n" +
                         Repeat(9000,
                                [](std::size_t i) {
                                  return "    TTabSheet T" + std::to_string(i) +
                                         " {\n      Caption = \"Page " + std::to_string(i) +
                                         "\"\n    }\n";
                                }) +
                         "  }\n");
       }),
       TOutcome::Renders,
       {}},
  };
  return rows;
}

// A message that says a resource ran out or a size is beyond a cap, as the graphics layer's
// EOutOfResources does.
bool SaysOutOfResources(const std::string& err) {
  for (const char* word : {"out of range", "out of resources", "Out of resources", "too large",
                           "not enough memory", "Not enough memory", "exceeds", "budget"})
    if (err.find(word) != std::string::npos) return true;
  return false;
}

void CheckRow(const THostileRow& row, std::size_t index) {
  SCOPED_TRACE(row.What);
  // Named by the row rather than the test, whose parameterised name holds a '/'.
  const std::string base = ::testing::TempDir() + "hostile_" + std::to_string(CurrentProcessId()) +
                           "_" + std::to_string(index);
  const std::string form = base + ".form";
  const std::string png = base + ".png";
  const std::string err = base + ".err";
  std::filesystem::remove(png);
  const std::string input = row.Make(form);
#ifdef _WIN32
  if (input == "/dev/zero") GTEST_SKIP() << "Windows has no device that reads without an end";
#endif
  const TLimitedRun run = RunLimited({"render", input, png}, err, kMemory, kWallSeconds);
  if (input == form) std::filesystem::remove(form);
  std::filesystem::remove(err);
  std::cout << "[ row      ] " << row.What << ": exit " << run.ExitCode << ", " << run.Seconds
            << " s (" << run.CpuSeconds << " s of processor time), " << run.PeakMemoryMb << " MB"
            << std::endl;

  EXPECT_FALSE(run.TimedOut) << "still running after " << kWallSeconds << " s";
  EXPECT_EQ(run.Fault, 0u) << run.Err;
  // A sanitizer that stops the program may exit with a status rather than a signal.
  for (const char* report : {"runtime error:", "Sanitizer"})
    EXPECT_EQ(run.Err.find(report), std::string::npos) << run.Err;
  // Wine, where the Windows build is tested, falls behind in its account of a child's processor
  // time (a picture that takes 1.2 s to decode reads 0.4 s there), so that build holds the clock's
  // time to the limit; its test programs run one at a time.
#ifdef _WIN32
  EXPECT_LT(run.Seconds, kCpuSeconds);
#else
  EXPECT_LT(run.CpuSeconds, kCpuSeconds);
#endif
  if (kChildMemoryLimitWorks) {
    EXPECT_LT(run.PeakMemoryMb, kPeakRssMb);
  }
  const bool oneLine = !run.Err.empty() && run.Err.find('\n') == run.Err.size() - 1;
  switch (row.Outcome) {
    case TOutcome::Renders:
      EXPECT_EQ(run.ExitCode, 0) << run.Err;
      EXPECT_TRUE(std::filesystem::exists(png));
      break;
    case TOutcome::Fails:
      EXPECT_EQ(run.ExitCode, 1) << run.Err;
      EXPECT_TRUE(oneLine) << run.Err;
      if (row.Needles.empty()) {
        EXPECT_TRUE(SaysOutOfResources(run.Err)) << run.Err;
      }
      for (const std::string& needle : row.Needles)
        EXPECT_NE(run.Err.find(needle), std::string::npos) << needle << " not in: " << run.Err;
      break;
    case TOutcome::Bounded:
      EXPECT_TRUE(run.ExitCode == 0 || run.ExitCode == 1) << run.ExitCode;
      if (run.ExitCode == 1) {
        EXPECT_TRUE(oneLine) << run.Err;
        EXPECT_TRUE(SaysOutOfResources(run.Err)) << run.Err;
      }
      break;
  }
  std::filesystem::remove(png);
}

// One test a row, so that a failure names its file and the rows run side by side.
class HostileForm : public ::testing::TestWithParam<std::size_t> {};

TEST_P(HostileForm, RendersOrFailsInOneLineWithinTheTimeAndMemory) {
  CheckRow(Rows()[GetParam()], GetParam());
}

std::string RowName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string name;
  bool upper = true;
  for (char c : std::string(Rows()[info.param].What)) {
    if (c == '-') {
      name += "Minus";
    } else if (std::isalnum(static_cast<unsigned char>(c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileForm, ::testing::Range<std::size_t>(0, Rows().size()),
                         RowName);

// A one-bit grey PNG of the given size, all black: a few kilobytes that decode to width x height
// pixels. Written a row at a time, so that making it costs nothing like its decoded size.
std::string SolidPNG(std::uint32_t width, std::uint32_t height) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return "";
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), n);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  std::vector<png_byte> row((width + 7) / 8, 0);
  for (std::uint32_t y = 0; y < height; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<std::uint8_t> ToBytes(const std::string& s) { return {s.begin(), s.end()}; }

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string s;
  s.reserve(bytes.size() * 2 + bytes.size() / 32);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    s += digits[b >> 4];
    s += digits[b & 15];
    if (i % 32 == 31) s += "\n";
  }
  return s;
}

// The standard image control, which holds a picture; the rows need a class that stores one.
constexpr const char* kPictureClass = "TImage";

std::string Images(std::size_t count, const std::string& png) {
  const std::string hex = Hex(png);
  return Form(400, 300, Repeat(count, [&](std::size_t i) {
                return "  " + std::string(kPictureClass) + " I" + std::to_string(i) +
                       " {\n    Width = 100\n    Height = 100\n    Picture = <" + hex + ">\n  }\n";
              }));
}

// Pictures go through the picture property's binary data into a bitmap. Only the decoded size
// counts: an 8 KB file may hold a picture of 256 MB, and a file of 16 MB nine hundred of them.
// The time limit holds the tool's processor time, which the child-process seam reads from the
// system: a reading of nothing would let every row pass, and one in the wrong unit would come to
// more than the clock allows the tool's threads.
TEST(HostileForms, TheTimeLimitReadsTheToolsProcessorTime) {
  const std::string png = TempPath(".png");
  const std::string err = TempPath(".err");
  const TLimitedRun run = RunLimited({"render", "--demo", "--out", png}, err, kMemory, kWallSeconds);
  std::filesystem::remove(png);
  std::filesystem::remove(err);
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_GT(run.CpuSeconds, 0.0);
  // Under Wine the reading is not the child's (the Windows build's rows hold the clock's time to
  // the limit instead); it passed this check only on machines of enough processors.
  if (!SystemReadsChildProcessorTime()) return;
  const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
  EXPECT_LE(run.CpuSeconds, run.Seconds * processors + 0.05) << run.Seconds << " s on the clock";
}

TEST(HostileForms, PicturesAreDecodedWithinTheirBounds) {
  // The pictures the rows are made of decode as they should.
  TBitmap small;
  DecodePNG(ToBytes(SolidPNG(16, 9)), small);
  ASSERT_EQ(small.Width(), 16);
  ASSERT_EQ(small.Height(), 9);
  EXPECT_EQ(small.ScanLine(8)[15], 0u);

  const TToolRun props = RunTool({"props", kPictureClass});
  if (props.ExitCode != 0 || props.Out.find("Picture ") == std::string::npos)
    GTEST_SKIP() << kPictureClass << " with a Picture property is not registered in formtool";
  const std::int64_t side = 8192;  // side * side is the bitmap's pixel cap
  static_assert(side * side == kMaxImagePixels);
  const std::string atCap = SolidPNG(side, side);
  const std::string overCap = SolidPNG(side + 1, side);
  ASSERT_FALSE(atCap.empty());
  ASSERT_LT(atCap.size(), 40000u);
  // Each picture takes two hex digits a byte, a line break every 32 bytes and its block.
  const std::size_t fill = formlimits::kMaxFileSize / (2 * atCap.size() + atCap.size() / 32 + 200);
  const std::vector<THostileRow> rows = {
      {"a small picture", Text([] { return Images(1, SolidPNG(16, 16)); }), TOutcome::Renders, {}},
      {"a picture at the pixel cap", Text([&] { return Images(1, atCap); }), TOutcome::Bounded, {}},
      {"a picture one column over the pixel cap",
       Text([&] { return Images(1, overCap); }),
       TOutcome::Fails,
       {"Line 7", "property I0.Picture", "too large"}},
      {"as many pictures at the cap as the file holds",
       Text([&] { return Images(fill, atCap); }),
       TOutcome::Bounded,
       {}},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) CheckRow(rows[i], 100 + i);
}

}  // namespace
