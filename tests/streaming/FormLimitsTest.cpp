#include <gtest/gtest.h>

#include <string>

#include "TestComponents.h"
#include "core/Exceptions.h"
#include "streaming/FormLimits.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"

namespace {

// The message of the read error that text raises, or "(no error)"; a failed read must leave the
// form empty.
std::string ReadErrorOf(const std::string& text, TTestForm& form) {
  try {
    ReadComponent(text, form);
  } catch (const EReadError& e) {
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(TTestWidget::Live, 0);
    return e.Message();
  }
  return "(no error)";
}

// Root's block on line 1, then count copies of block on line 2, then tail.
std::string Repeated(const std::string& block, std::size_t count, const std::string& tail = "") {
  std::string text = "TTestForm F {\n";
  text.reserve(text.size() + block.size() * count + tail.size() + 2);
  for (std::size_t i = 0; i < count; ++i) text += block;
  return text + tail + "}\n";
}

constexpr const char* kBlock = "TTestWidget{}";  // 13 characters
constexpr std::size_t kBlockSize = 13;

// The smallest blocks there are, as many as the file size allows: reading them, destroying them
// again after an error and tearing the form down each took time quadratic in their number.
TEST(FormLimits, StopsAtTheComponentLimitAtThePlaceOfTheFirstBlockTooMany) {
  const std::size_t limit = formlimits::kMaxComponents;
  const std::string tooMany = "Line 2, column " + std::to_string(1 + kBlockSize * limit) +
                              ": more than " + std::to_string(limit) + " components";
  const std::size_t fileFull = (formlimits::kMaxFileSize - 20) / kBlockSize;
  struct Row {
    std::size_t Count;
    std::string Expected;
  };
  for (const Row& row :
       {Row{limit, "(no error)"}, Row{limit + 1, tooMany}, Row{fileFull, tooMany}}) {
    SCOPED_TRACE(row.Count);
    TTestForm form(nullptr);
    EXPECT_EQ(ReadErrorOf(Repeated(kBlock, row.Count), form), row.Expected);
    if (row.Expected == "(no error)") {
      EXPECT_EQ(form.ComponentCount(), static_cast<int>(limit));
    }
  }
  EXPECT_EQ(TTestWidget::Live, 0);
}

// A read that fails in its last block destroys every component it created.
TEST(FormLimits, UndoesAFullFormWhenItsLastBlockFails) {
  TTestForm form(nullptr);
  const std::string text = Repeated(kBlock, formlimits::kMaxComponents - 1, "TTestWidget{Nope=1}");
  const std::string column = std::to_string(1 + kBlockSize * (formlimits::kMaxComponents - 1) + 12);
  EXPECT_EQ(ReadErrorOf(text, form), "Line 2, column " + column +
                                         ", property TTestWidget.Nope: TTestWidget has no "
                                         "property Nope");
}

// Property lines are the smallest thing that builds a node of the parse tree; the cap per block
// alone would let a file spread them over many blocks.
TEST(FormLimits, StopsAtThePropertyLimitOfTheWholeFile) {
  const std::size_t perBlock = formlimits::kMaxBlockProperties;
  const std::size_t blocks = formlimits::kMaxProperties / perBlock;
  std::string block = "TTestWidget{";
  for (std::size_t i = 0; i < perBlock; ++i) block += "Tag=1\n";
  block += "}";
  TTestForm form(nullptr);
  // The property too many stands after "}TTestWidget{" on the last full block's closing line.
  const std::string expected = "Line " + std::to_string(2 + blocks * perBlock) +
                               ", column 14, property TTestWidget.Tag: more than " +
                               std::to_string(formlimits::kMaxProperties) +
                               " properties in the file";
  EXPECT_EQ(ReadErrorOf(Repeated(block, blocks + 1), form), expected);
}

// Identifiers are capped, and every message quotes one shortened: a file could otherwise make
// each property of a block copy a name of megabytes into its qualified name and its message.
TEST(FormLimits, CapsIdentifiersAndQuotesThemShortened) {
  const std::size_t max = formlimits::kMaxIdentLength;
  const std::string longest = "N" + std::string(max - 1, 'a');
  const std::string quoted = "N" + std::string(63, 'a') + "...";
  const std::string tooLong =
      "Line 2, column 13: an identifier longer than 255 characters: " + quoted;
  struct Row {
    const char* What;
    std::string Text;
    std::string Expected;
  };
  const Row rows[] = {
      {"the longest name", "TTestForm F {\nTTestWidget " + longest + " {}\n}\n", "(no error)"},
      {"a name one too long", "TTestForm F {\nTTestWidget " + longest + "a {}\n}\n", tooLong},
      {"a name of megabytes",
       "TTestForm F {\nTTestWidget " + longest + std::string(4 << 20, 'b') + " {}\n}\n", tooLong},
      {"the longest property name, unknown",
       "TTestForm F {\nTTestWidget W { " + longest + " = 1 }\n}\n",
       "Line 2, column 17, property W." + quoted + ": TTestWidget has no property " + quoted},
      {"an unknown class under the longest name", "TTestForm F {\n" + longest + " W {}\n}\n",
       "Line 2, column 1: class " + quoted + " not found"},
      {"an enumeration value one too long",
       "TTestForm F {\nTTestWidget W { Shade = " + longest + "x }\n}\n",
       "Line 2, column 25: an identifier longer than 255 characters: " + quoted},
      {"the longest method name, unknown",
       "TTestForm F {\nTTestWidget W { OnClick = " + longest + " }\n}\n",
       "Line 2, column 27, property W.OnClick: TTestForm has no published method " + quoted},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.What);
    TTestForm form(nullptr);
    EXPECT_EQ(ReadErrorOf(row.Text, form), row.Expected);
  }

  // The writer refuses what the reader would: a name set from code past the cap.
  TTestForm form(nullptr);
  (new TTestWidget(&form))->SetName(longest + "a");
  try {
    WriteComponent(form);
    ADD_FAILURE() << "no error";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), quoted + ": a name longer than 255 characters");
  }
}

}  // namespace
