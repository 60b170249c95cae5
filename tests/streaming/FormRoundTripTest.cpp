/*
 * Runs one parameterised test per kind of property value. Each row sets one property on a named
 * widget, writes the form, and checks that the row's line appears in the output. It then reads the
 * text into a fresh form, checks the value with the row's predicate, and requires a second write
 * to give the same bytes as the first.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"

namespace {

// A form with one widget whose one property is set, written, read into a fresh form and written
// again.
struct KindRow {
  // Used as the test's printed name and, with every non-alphanumeric character turned into '_', as
  // its instance name.
  const char* kind;
  void (*set)(TTestWidget&);
  // Found only as a whole line, because the search adds a newline on each side; indented four
  // spaces as a property of the child block.
  const char* line;  // the line the writer must produce
  bool (*check)(const TTestWidget&);
};

const KindRow kKindRows[] = {
    {"integer", [](TTestWidget& w) { w.SetCount(2147483647); }, "    Count = 2147483647",
     [](const TTestWidget& w) { return w.FCount == 2147483647; }},
    {"small integer at its minimum", [](TTestWidget& w) { w.SetSmall(-32768); },
     "    Small = -32768", [](const TTestWidget& w) { return w.FSmall == -32768; }},
    {"enumeration", [](TTestWidget& w) { w.SetShade(tsDark); }, "    Shade = tsDark",
     [](const TTestWidget& w) { return w.FShade == tsDark; }},
    {"boolean", [](TTestWidget& w) { w.SetEnabled(false); }, "    Enabled = False",
     [](const TTestWidget& w) { return !w.FEnabled; }},
    {"set",
     [](TTestWidget& w) {
       // Given in the opposite order to the expected line, so the written order does not follow
       // the order the members were passed in.
       w.SetOptions({toGlow, toBorder});
     },
     "    Options = [toBorder, toGlow]",
     [](const TTestWidget& w) {
       return w.FOptions == TTestOptions{toBorder, toGlow};
     }},
    {"named colour", [](TTestWidget& w) { w.SetColor(clRed); }, "    Color = clRed",
     [](const TTestWidget& w) { return w.FColor == clRed; }},
    {"colour by number", [](TTestWidget& w) { w.SetColor(ColorOf(16096582)); },
     "    Color = 16096582", [](const TTestWidget& w) { return w.FColor == ColorOf(16096582); }},
    {"system colour", [](TTestWidget& w) { w.SetColor(clBtnFace); }, "    Color = clBtnFace",
     [](const TTestWidget& w) { return w.FColor == clBtnFace; }},
    {"Korean string", [](TTestWidget& w) { w.SetTitle("<---  등록하면 Sample에 있습니다."); },
     "    Title = \"<---  등록하면 Sample에 있습니다.\"",
     [](const TTestWidget& w) { return w.FTitle == "<---  등록하면 Sample에 있습니다."; }},
    {"string with escapes",
     [](TTestWidget& w) { w.SetTitle(std::string("a\tb\n\"c\"\\\x01\x7f\xc2\x85z\0", 14)); },
     "    Title = \"a\\tb\\n\\\"c\\\"\\\\\\u{1}\\u{7F}\\u{85}z\\u{0}\"",
     [](const TTestWidget& w) {
       return w.FTitle == std::string("a\tb\n\"c\"\\\x01\x7f\xc2\x85z\0", 14);
     }},
    {"nested object",
     [](TTestWidget& w) {
       // Only Name and Options are set, yet the expected text also holds Style.Height and
       // Style.Color lines.
       w.Style()->FName = "돋움";
       w.Style()->FOptions = {toShadow};
     },
     "    Style.Name = \"돋움\"\n    Style.Height = -11\n    Style.Color = clWindowText\n"
     "    Style.Options = [toShadow]",
     [](const TTestWidget& w) {
       return w.Style()->FName == "돋움" && w.Style()->FOptions == TTestOptions{toShadow};
     }},
    {"string list with empty lines",
     [](TTestWidget& w) {
       // Leading, trailing and consecutive empty items must each survive as a separate "" line.
       w.Lines()->SetItems({"", "이게 필요해서...", "", "", "end", ""});
     },
     "    Lines = (\n      \"\"\n      \"이게 필요해서...\"\n      \"\"\n      \"\"\n      "
     "\"end\"\n      \"\"\n    )",
     [](const TTestWidget& w) {
       return w.Lines()->Items() ==
              std::vector<std::string>{"", "이게 필요해서...", "", "", "end", ""};
     }},
    {"binary data",
     [](TTestWidget& w) {
       // The expected line covers only the first row of hex, bytes 0x00 to 0x1F, so one written
       // row holds 32 bytes as 64 digits.
       for (int i = 0; i < 256; ++i) w.Data()->FBytes.push_back(static_cast<std::uint8_t>(i));
     },
     "    Data = <\n      000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F",
     [](const TTestWidget& w) {
       if (w.Data()->FBytes.size() != 256) return false;
       // Each byte must equal its index, 0 through 255.
       for (int i = 0; i < 256; ++i)
         if (w.Data()->FBytes[static_cast<std::size_t>(i)] != i) return false;
       return true;
     }},
    {"event",
     [](TTestWidget& w) {
       // The event pairs the owning form with the method that TTestForm's class info finds under
       // the name "WidgetClick".
       w.SetOnClick(TNotifyEvent(w.Owner(), TTestForm::ClassInfo().FindMethod("WidgetClick")));
     },
     "    OnClick = WidgetClick",
     [](const TTestWidget& w) {
       // After the read, the event must be bound to the new widget's own owner, not only carry the
       // method name.
       return w.OnClick.MethodName() == std::string("WidgetClick") && w.OnClick.Data() == w.Owner();
     }},
};

// Lets gtest print a row by its kind instead of dumping the struct's bytes.
void PrintTo(const KindRow& row, std::ostream* os) { *os << row.kind; }

class KindRoundTrip : public testing::TestWithParam<KindRow> {};

TEST_P(KindRoundTrip, WritesTheValueReadsItBackAndWritesTheSameBytes) {
  const KindRow& row = GetParam();
  TTestForm form(nullptr);
  form.SetName("Form1");
  auto* w = new TTestWidget(&form);
  w->SetName("Widget1");
  w->SetParentComponent(&form);
  row.set(*w);
  const std::string text = WriteComponent(form);
  // Prints the whole written text on failure.
  EXPECT_NE(text.find("\n" + std::string(row.line) + "\n"), std::string::npos) << text;

  TTestForm again(nullptr);
  ReadComponent(text, again);
  ASSERT_EQ(again.ComponentCount(), 1);
  auto* w2 = dynamic_cast<TTestWidget*>(again.Components(0));
  ASSERT_NE(w2, nullptr);
  EXPECT_TRUE(row.check(*w2)) << row.kind;
  // A second write of the read form must match the first byte for byte.
  EXPECT_EQ(WriteComponent(again), text);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, KindRoundTrip, testing::ValuesIn(kKindRows),
                         [](const auto& info) {
                           std::string n;
                           // The unsigned char cast keeps std::isalnum defined for the UTF-8 bytes
                           // of non-ASCII names. "small integer at its minimum" becomes
                           // "small_integer_at_its_minimum".
                           for (char c : std::string(info.param.kind))
                             n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

}  // namespace
