/*
 * Checks the published property tables a class exposes through TClassInfo: names and order,
 * storage defaults, and setting values by name. TDerived, a local control class published on
 * TCustomControl, shows the inherited list, which must be exactly eleven names. TButton's list
 * must continue with its requested group in the group's order and then its own properties.
 * Defaults are compared with what freshly constructed objects report through each property's
 * ordinal getter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "controls/Button.h"
#include "controls/TrackBar.h"
#include "graphics/Brush.h"
#include "graphics/Font.h"
#include "graphics/Pen.h"
#include "ui/CustomControl.h"
#include "ui/Form.h"
#include "ui/InheritedProps.h"
#include "ui/Timer.h"

namespace {
// It declares nothing beyond its base's constructors, so its list is what a new control gets from
// TCustomControl.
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
  // Default is optional, so each listed property must have one and it must equal the given value.
  for (const Default d :
       {Default{"Cursor", crDefault}, Default{"HelpType", htContext}, Default{"HelpContext", 0}}) {
    const TPropInfo* p = TDerived::ClassInfo().FindProperty(d.name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Default, d.value) << d.name;
  }
  // Left, Top, Width and Height are always stored.
  for (const char* always : {"Left", "Top", "Width", "Height"})
    EXPECT_FALSE(TDerived::ClassInfo().FindProperty(always)->Default.has_value()) << always;
  // The property's type maps a value back to its identifier name.
  EXPECT_STREQ(TDerived::ClassInfo().FindProperty("Cursor")->Type->IdentOf(crHandPoint),
               "crHandPoint");
}

TEST(Published, TheButtonPublishesItsGroupThenItsOwnProperties) {
  std::vector<std::string> names = Names(TButton::ClassInfo());
  // The first eleven are the inherited names the previous test pins down.
  names.erase(names.begin(), names.begin() + 11);  // TControl's, checked above
  EXPECT_EQ(names, (std::vector<std::string>{"Caption", "Enabled", "Font", "ParentFont", "TabOrder",
                                             "TabStop", "Visible", "Cancel", "Default",
                                             "ModalResult", "OnClick"}));
}

TEST(Published, TheGroupKeepsItsOwnOrderWhateverTheRequestsOrder) {
  std::vector<std::string> names;
  // The template arguments are in reverse order, yet the result follows the group's own order.
  for (const TPropInfo& p : InheritedProps<TButton, ipVisible, ipTabStop, ipCaption>())
    names.push_back(p.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Caption", "TabStop", "Visible"}));
}

// Each storage default is the value a new object starts at, so a new control writes nothing
// but its position and size (and a button its tab order, always stored).
TEST(Published, ANewObjectHoldsTheStorageDefaultOfEveryPropertyThatHasOne) {
  struct Row {
    const char* name;
    std::unique_ptr<TPersistent> object;
  };
  Row rows[] = {{"TButton", std::make_unique<TButton>(nullptr)},
                {"TForm", std::make_unique<TForm>(nullptr)},
                {"TTrackBar", std::make_unique<TTrackBar>(nullptr)},
                {"TTimer", std::make_unique<TTimer>(nullptr)},
                {"TDerived", std::make_unique<TDerived>(nullptr)},
                {"TFont", std::make_unique<TFont>()},
                {"TPen", std::make_unique<TPen>()},
                {"TBrush", std::make_unique<TBrush>()}};
  for (const Row& r : rows) {
    int checked = 0;
    for (const TPropInfo* p : r.object->ClassType().Properties()) {
      // Only properties with both a default and an ordinal getter can be compared. Counting them
      // ensures each class tested at least one, so a class with no defaults fails instead of
      // passing silently.
      if (!p->Default || !p->GetOrd) continue;
      EXPECT_EQ(p->GetOrd(r.object.get()), *p->Default) << r.name << "." << p->Name;
      ++checked;
    }
    EXPECT_GT(checked, 0) << r.name;
  }
  // The button's TabStop and the form's Color differ from what their base classes start at.
  EXPECT_EQ(TButton::ClassInfo().FindProperty("TabStop")->Default, 1);
  EXPECT_EQ(TForm::ClassInfo().FindProperty("Color")->Default, clBtnFace);
}

TEST(Published, TheButtonSetsWhatTheMessageDialogNeedsByName) {
  TButton button(nullptr);
  const TClassInfo& cls = button.ClassType();
  // Each value goes through the property table by name, and the typed getters below must then see
  // it.
  cls.FindProperty("Caption")->SetStr(&button, "OK");
  cls.FindProperty("ModalResult")->SetOrd(&button, mrOk);
  cls.FindProperty("Default")->SetOrd(&button, 1);
  cls.FindProperty("Cancel")->SetOrd(&button, 1);
  EXPECT_EQ(button.Caption(), "OK");
  EXPECT_EQ(button.ModalResult(), mrOk);
  EXPECT_TRUE(button.Default());
  EXPECT_TRUE(button.Cancel());
}
