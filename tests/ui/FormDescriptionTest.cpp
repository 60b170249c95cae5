/*
 * Checks how Application->CreateForm applies a description registered with RegisterFormResource
 * through the loader installed with SetFormLoader. FakeLoader stands in for the reader: it sets
 * the caption from the text and records the class name it saw. TLoaderScope installs it for one
 * test and removes it afterwards. The three form classes are published by name, so each can be
 * matched to its own description.
 */
#include "UiFixture.h"
#include "core/Exceptions.h"
#include "core/FormResources.h"

namespace {
// Stands in for the form reader: the description text is the caption to set, and it records
// the class the instance had when it was applied.
std::string gLoadedClass;
// Always reports success; the cast assumes a TForm, which holds for every class used here.
bool FakeLoader(TComponent& instance, std::string_view text) {
  gLoadedClass = instance.ClassName();
  static_cast<TForm&>(instance).SetCaption(std::string(text));
  return true;
}

class TDescribedForm : public TForm {
  DECLARE_CLASS(TDescribedForm)
 public:
  // Set in the constructor; the first test checks that loading leaves it set.
  explicit TDescribedForm(TComponent* owner) : TForm(owner) { SetDoubleBuffered(true); }
};
PUBLISH_CLASS(TDescribedForm, TForm)

class TUndescribedForm : public TForm {
  DECLARE_CLASS(TUndescribedForm)
 public:
  using TForm::TForm;
};
PUBLISH_CLASS(TUndescribedForm, TForm)

class TReaderlessForm : public TForm {
  DECLARE_CLASS(TReaderlessForm)
 public:
  using TForm::TForm;
};
PUBLISH_CLASS(TReaderlessForm, TForm)

struct TLoaderScope {
  TLoaderScope() { SetFormLoader(&FakeLoader); }
  // Clearing on exit keeps one test's loader from reaching the next test.
  ~TLoaderScope() { SetFormLoader(nullptr); }
};
}  // namespace

TEST_F(UiTest, CreateFormAppliesTheDescriptionOfTheCompleteClassOnce) {
  RegisterFormResource("TDescribedForm", "Loaded");
  TLoaderScope loader;
  // The recorder is global, so a value from an earlier test must be cleared first.
  gLoadedClass.clear();
  TDescribedForm* form = nullptr;
  Application->CreateForm(form);
  EXPECT_EQ(gLoadedClass, "TDescribedForm");
  EXPECT_EQ(form->Caption(), "Loaded");
  EXPECT_TRUE(form->DoubleBuffered());
  // Applying the description is one-time: a second call returns false.
  EXPECT_FALSE(form->LoadFormDescription()) << "a second call does nothing";
}

TEST_F(UiTest, AFormWithoutADescriptionStillWorks) {
  TLoaderScope loader;
  gLoadedClass.clear();
  TUndescribedForm* form = nullptr;
  Application->CreateForm(form);
  EXPECT_TRUE(gLoadedClass.empty());
  form->Show();
  EXPECT_TRUE(form->Showing());
}

TEST_F(UiTest, ADescriptionLoadedAtAnotherResolutionIsScaled) {
  RegisterFormResource("TDescribedForm", "Scaled");
  TLoaderScope loader;
  Backend->SetPixelsPerInch(120);
  TDescribedForm* form = nullptr;
  Application->CreateForm(form);
  EXPECT_EQ(form->PixelsPerInch(), 120);
  // 13 rows at 96 pixels per inch become 16 at 120.
  EXPECT_EQ(form->TextHeight(), 16);
}

// This program links no form reader: a form with a description must say so rather than come up
// as an empty window.
TEST_F(UiTest, ADescriptionWithoutAReaderRaisesInsteadOfShowingAnEmptyForm) {
  RegisterFormResource("TReaderlessForm", "Loaded");
  // Cleared explicitly here, since this test sets up no TLoaderScope.
  SetFormLoader(nullptr);
  TReaderlessForm* form = nullptr;
  try {
    Application->CreateForm(form);
    FAIL() << "CreateForm went on without the description";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("TReaderlessForm"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("no form reader is installed"), std::string::npos) << e.Message();
  }
  // CreateForm had already assigned the form before raising, but the description was never applied
  // and the form was not shown.
  ASSERT_NE(form, nullptr);
  EXPECT_NE(form->Caption(), "Loaded");
  EXPECT_FALSE(form->Showing());
}
