#include <gtest/gtest.h>

#include <string>

#include "TestComponents.h"
#include "core/Exceptions.h"
#include "streaming/FormLimits.h"
#include "streaming/FormReader.h"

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

}  // namespace
