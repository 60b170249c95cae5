/*
 * Reads small form files into a form class whose published fields are bound to components by name.
 * The first test checks that a field finds its component whatever the case of the name, and that
 * deleting the component sets only its own field back to null. The second checks that a component
 * whose class differs from its field's type raises a read error. That error undoes the whole load,
 * so no field is left set and the form owns no components.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestComponents.h"
#include "core/ClassRegistry.h"
#include "core/Exceptions.h"
#include "streaming/FormReader.h"

namespace {

// A form class with published fields, as a program's form class declares its controls.
class TFieldForm : public TComponent {
  DECLARE_CLASS(TFieldForm)
 public:
  using TComponent::TComponent;
  TTestWidget* First = nullptr;
  TTestLinkWidget* Linked = nullptr;
};

}  // namespace

PUBLISH_CLASS(TFieldForm, TComponent, PROPERTIES(), METHODS(),
              FIELDS(Field<&Self::First>("First"), Field<&Self::Linked>("Linked")))
REGISTER_CLASS(TFieldForm)

namespace {

TEST(FieldBinding, FieldsPointAtTheComponentsOfTheirNamesAndForgetThemWhenTheyGo) {
  TFieldForm form(nullptr);
  ReadComponent("TFieldForm F {\n  TTestWidget first { }\n  TTestLinkWidget Linked { }\n"
                "  TTestWidget Other { }\n}\n",
                form);
  // The file names the widget "first" while the field is First, and the binding still finds it.
  ASSERT_NE(form.First, nullptr) << "names match without regard to case";
  EXPECT_EQ(form.First, form.FindComponent("first"));
  EXPECT_EQ(form.Linked, form.FindComponent("Linked"));
  // Deleting the linked component clears the field that pointed at it, while the unrelated field
  // keeps its widget.
  delete form.Linked;
  EXPECT_EQ(form.Linked, nullptr);
  EXPECT_NE(form.First, nullptr);
}

TEST(FieldBinding, AComponentOfAnotherClassThanItsFieldIsAnErrorAndLeavesNoFieldSet) {
  TFieldForm form(nullptr);
  try {
    ReadComponent("TFieldForm F {\n  TTestWidget First { }\n  TTestWidget Linked { }\n}\n", form);
    FAIL() << "a widget was taken for a linked widget";
  } catch (const EReadError& e) {
    EXPECT_NE(std::string(e.what()).find("Line 3"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Linked of TFieldForm is a TTestLinkWidget, not a TTestWidget"),
              std::string::npos)
        << e.what();
  }
  // The load was undone: no field points at a component that has gone.
  EXPECT_EQ(form.First, nullptr);
  EXPECT_EQ(form.Linked, nullptr);
  EXPECT_EQ(form.ComponentCount(), 0);
}

}  // namespace
