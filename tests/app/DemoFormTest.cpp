#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DemoFixture.h"
#include "streaming/FormWriter.h"

namespace {

std::vector<std::string> Names(const TForm& form) {
  std::vector<std::string> names;
  for (int i = 0; i < form.ComponentCount(); ++i) names.push_back(form.Components(i)->Name());
  return names;
}

// The Korean face both gauges draw their percentage in.
void ExpectGaugeFont(const TFont& f) {
  EXPECT_EQ(f.Name(), "돋움");
  EXPECT_EQ(f.Height(), -27);
  EXPECT_EQ(f.Style(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(f.Charset(), HANGEUL_CHARSET);
  EXPECT_EQ(f.Pitch(), fpVariable);
  EXPECT_EQ(f.Color(), clWindowText);
}

}  // namespace

TEST_F(DemoTest, TheFormHasTheValuesItsDescriptionGives) {
  const TForm1& f = *CreateDemo(false);
  EXPECT_EQ(f.Left(), 424);
  EXPECT_EQ(f.Top(), 288);
  EXPECT_EQ(f.Width(), 460);
  EXPECT_EQ(f.Height(), 451);
  EXPECT_EQ(f.Caption(), "Form1");
  EXPECT_EQ(f.BorderWidth(), 1);
  EXPECT_EQ(f.Color(), clBtnFace);
  EXPECT_EQ(f.Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(f.Font()->Height(), -11);
  EXPECT_EQ(f.Font()->Color(), clWindowText);
  EXPECT_EQ(f.Font()->Charset(), DEFAULT_CHARSET);

  // The reader creates the components in the order the file gives them; the class declares its
  // fields in an order of its own, and the reader binds each by name.
  EXPECT_EQ(Names(f), (std::vector<std::string>{"CGauge1", "Image1", "Label1", "TrackBar1",
                                                "UserColorGauge1", "Memo1"}));
  std::vector<std::string> fields;
  for (const TFieldInfo& field : TForm1::ClassInfo().Fields()) fields.push_back(field.Name);
  EXPECT_EQ(fields, (std::vector<std::string>{"TrackBar1", "CGauge1", "UserColorGauge1", "Memo1",
                                              "Image1", "Label1"}));
  for (int i = 0; i < f.ComponentCount(); ++i) {
    const TFieldInfo* field = TForm1::ClassInfo().FindField(f.Components(i)->Name());
    ASSERT_NE(field, nullptr) << f.Components(i)->Name();
    EXPECT_EQ(field->Get(&f), f.Components(i)) << field->Name;
  }

  ASSERT_FALSE(f.CGauge1->ParentFont());
  ExpectGaugeFont(*f.CGauge1->Font());
  ExpectGaugeFont(*f.UserColorGauge1->GGPercentFont());
  EXPECT_EQ(f.Label1->Caption(), "<---  등록하면 Sample에 있습니다.");

  const TStrings& lines = *f.Memo1->Lines();
  ASSERT_EQ(lines.Count(), 12);
  for (int i = 0; i < 12; ++i) {
    const bool empty = i == 1 || i == 4 || i == 6 || i == 8 || i == 10;  // lines 2, 5, 7, 9, 11
    EXPECT_EQ(lines.Strings(i).empty(), empty) << "line " << i + 1;
  }
  EXPECT_EQ(lines.Strings(0), "이 컴포넌트는 개발 환경 6.0으로 만든 것입니다.");
  EXPECT_EQ(lines.Strings(11), "더 쉬운 방법이 없을까??????     서울에서 김성민");
  EXPECT_EQ(f.Memo1->ImeName(), "Korean IME");

  // The colour gauge, a windowed control created between the two tab stops, holds the tab
  // order between theirs, but is no tab stop itself.
  EXPECT_EQ(f.TrackBar1->TabOrder(), 0);
  EXPECT_EQ(f.UserColorGauge1->TabOrder(), 1);
  EXPECT_EQ(f.Memo1->TabOrder(), 2);
  EXPECT_FALSE(f.UserColorGauge1->TabStop());

  EXPECT_EQ(f.TrackBar1->Min(), 0);
  EXPECT_EQ(f.TrackBar1->Max(), 100);
  EXPECT_EQ(f.TrackBar1->LineSize(), 1);
  EXPECT_EQ(f.TrackBar1->PageSize(), 2);
  EXPECT_EQ(f.TrackBar1->ThumbLength(), 20);
  EXPECT_EQ(f.TrackBar1->Position(), 0);
}

// Written back, the loaded form is its description to the byte: every stored value comes back,
// in the published order, and nothing at its storage default is written. The one exception is
// the label's size: it sizes itself to its caption once loaded, and the faces that stand in
// for the description's fonts measure the caption a few pixels larger than the 173 x 13 stored.
TEST_F(DemoTest, TheLoadedFormWritesBackAsItsDescription) {
  const char* source = std::getenv("PROJECT_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::ifstream in(std::string(source) + "/app/Unit1.form", std::ios::binary);
  ASSERT_TRUE(in) << "app/Unit1.form";
  std::ostringstream read;
  read << in.rdbuf();
  std::string file = read.str();

  const TForm1& form = *CreateDemo(false);
  const std::string stored = "    Width = 173\n    Height = 13\n    Caption = \"<---";
  const std::size_t at = file.find(stored);
  ASSERT_NE(at, std::string::npos) << "the label's stored size";
  EXPECT_TRUE(form.Label1->AutoSize());
  file.replace(at, stored.size(),
               "    Width = " + std::to_string(form.Label1->Width()) + "\n    Height = " +
                   std::to_string(form.Label1->Height()) + "\n    Caption = \"<---");
  EXPECT_EQ(WriteComponent(form), file);
}
