#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestComponents.h"
#include "core/ClassRegistry.h"
#include "core/Exceptions.h"
#include "streaming/FormParser.h"
#include "streaming/FormReader.h"

namespace {

// A component whose setter notes where the read stood when it ran, as a host that reports a
// setter's dialog asks.
class TPlaceWidget : public TComponent {
  DECLARE_CLASS(TPlaceWidget)
 public:
  using TComponent::TComponent;
  void SetValue(std::int32_t v) {
    FValue = v;
    const TReadPlace* place = CurrentReadPlace();
    Seen.push_back(place
                       ? std::to_string(place->Pos.Line) + ":" + std::to_string(place->Pos.Column) +
                             " " + std::string(place->Property)
                       : std::string("none"));
  }
  std::int32_t FValue = 0;
  std::vector<std::string> Seen;
};

}  // namespace

PUBLISH_CLASS(TPlaceWidget, TComponent,
              PROPERTIES(Prop<&Self::FValue, &Self::SetValue>("Value", 0)))
REGISTER_CLASS(TPlaceWidget)

namespace {

TEST(PropertyLine, ParsesOnePropertyLineAndRefusesWhatIsNotOne) {
  const TFormProperty prop = ParseFormProperty("Style.Options = [toBorder, toGlow]");
  EXPECT_EQ(prop.Path, (std::vector<std::string>{"Style", "Options"}));
  EXPECT_EQ(prop.Value.Kind, TFormValueKind::fvSet);
  EXPECT_EQ(prop.Value.Items, (std::vector<std::string>{"toBorder", "toGlow"}));
  EXPECT_EQ(prop.Value.Pos.Column, 17);

  const struct {
    const char* Text;
    const char* Message;
  } bad[] = {
      {"Count", "Line 1, column 6, property Count: '=' expected, found the end of the file"},
      {"Count = 5 6", "Line 1, column 11: text after the value: '6'"},
      {"= 5", "Line 1, column 1: a property name expected, found '='"},
      {"Title = \"open", "Line 1, column 14, property Title: unexpected end of file in a string"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.Text);
    try {
      ParseFormProperty(c.Text);
      ADD_FAILURE() << "parsed";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

// After the read, a line goes through the setter as at run time: the owner is not loading, an
// event binds to the root's method and a nested object's attribute is set on the object.
TEST(PropertyLine, SetsAPropertyOfALoadedComponentAsItsBlockWould) {
  TTestForm form(nullptr);
  ReadComponent("TTestForm F {\n  TTestWidget W {\n  }\n}\n", form);
  auto* w = dynamic_cast<TTestWidget*>(form.FindComponent("W"));
  ASSERT_NE(w, nullptr);
  w->SetLog.clear();
  ReadProperty(form, *w, ParseFormProperty("Count = 12"));
  ReadProperty(form, *w, ParseFormProperty("OnClick = WidgetClick"));
  ReadProperty(form, *w, ParseFormProperty("Style.Height = 40"));
  EXPECT_EQ(w->FCount, 12);
  EXPECT_EQ(w->SetLog, (std::vector<std::string>{"Count", "OnClick"}));
  EXPECT_FALSE(w->OwnerLoadingSeen);
  EXPECT_EQ(w->Style()->FHeight, 40);
  w->OnClick(w);
  EXPECT_EQ(form.Clicks, (std::vector<TObject*>{w}));

  try {
    ReadProperty(form, *w, ParseFormProperty("Count = -1"));
    ADD_FAILURE() << "a count the setter refuses was set";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Line 1, column 9, property W.Count: -1 is not a valid count");
  }
  EXPECT_EQ(w->FCount, 12);
}

// A setter that runs in a read sees its line, column and property; outside one, no place.
TEST(PropertyLine, ASetterSeesWhereTheReadStands) {
  TTestForm form(nullptr);
  ReadComponent("TTestForm F {\n  TPlaceWidget P {\n    Value = 3\n  }\n}\n", form);
  auto* p = dynamic_cast<TPlaceWidget*>(form.FindComponent("P"));
  ASSERT_NE(p, nullptr);
  ReadProperty(form, *p, ParseFormProperty("Value = 4"));
  p->SetValue(5);
  EXPECT_EQ(p->Seen, (std::vector<std::string>{"3:13 P.Value", "1:9 P.Value", "none"}));
  EXPECT_EQ(CurrentReadPlace(), nullptr);
}

}  // namespace
