#include <gtest/gtest.h>

#include "TestComponents.h"
#include "core/FormResources.h"

namespace {

// A form class whose description the build compiled in (resource.form, through
// add_form_resource), read the way a form's constructor reads its own.
class TResourceForm : public TTestForm {
  DECLARE_CLASS(TResourceForm)
 public:
  explicit TResourceForm(TComponent* owner) : TTestForm(owner) {
    InitInheritedComponent(*this, TTestForm::ClassInfo());
  }
};
PUBLISH_CLASS(TResourceForm, TTestForm)

TEST(FormResource, AFormReadsTheDescriptionCompiledIntoTheProgram) {
  TResourceForm form(nullptr);
  EXPECT_EQ(form.Name(), "Form1");
  EXPECT_EQ(form.FCaption, "한글 )\" ]]>");
  ASSERT_EQ(form.ComponentCount(), 1);
  auto* w = dynamic_cast<TTestWidget*>(form.Components(0));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Lines()->Items(), (std::vector<std::string>{")\"delimiter(\"", ""}));
}

}  // namespace
