#include <gtest/gtest.h>

#include "controls/Button.h"
#include "ui/CustomControl.h"

namespace {
class TDerived : public TCustomControl {
  DECLARE_CLASS(TDerived)
 public:
  using TCustomControl::TCustomControl;
};
PUBLISH_CLASS(TDerived, TCustomControl)

std::vector<std::string> Names(const TClassInfo& cls) {
  std::vector<std::string> names;
  for (const TPropInfo* p : cls.Properties()) names.push_back(p->Name);
  return names;
}
}  // namespace

TEST(Published, AControlOnTheCustomControlInheritsExactlyElevenPropertiesInOrder) {
  EXPECT_EQ(Names(TDerived::ClassInfo()),
            (std::vector<std::string>{"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor",
                                      "Hint", "HelpType", "HelpKeyword", "HelpContext"}));
  struct Default {
    const char* name;
    std::int64_t value;
  };
  for (const Default d :
       {Default{"Cursor", crDefault}, Default{"HelpType", htContext}, Default{"HelpContext", 0}}) {
    const TPropInfo* p = TDerived::ClassInfo().FindProperty(d.name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Default, d.value) << d.name;
  }
  // Left, Top, Width and Height are always stored.
  for (const char* always : {"Left", "Top", "Width", "Height"})
    EXPECT_FALSE(TDerived::ClassInfo().FindProperty(always)->Default.has_value()) << always;
  EXPECT_STREQ(TDerived::ClassInfo().FindProperty("Cursor")->Type->IdentOf(crHandPoint),
               "crHandPoint");
}

TEST(Published, TheButtonSetsWhatTheMessageDialogNeedsByName) {
  TButton button(nullptr);
  const TClassInfo& cls = button.ClassType();
  cls.FindProperty("Caption")->SetStr(&button, "OK");
  cls.FindProperty("ModalResult")->SetOrd(&button, mrOk);
  cls.FindProperty("Default")->SetOrd(&button, 1);
  cls.FindProperty("Cancel")->SetOrd(&button, 1);
  EXPECT_EQ(button.Caption(), "OK");
  EXPECT_EQ(button.ModalResult(), mrOk);
  EXPECT_TRUE(button.Default());
  EXPECT_TRUE(button.Cancel());
}
