#include "UiFixture.h"
#include "core/FormResources.h"

namespace {
// Stands in for the form reader: the description text is the caption to set, and it records
// the class the instance had when it was applied.
std::string gLoadedClass;
bool FakeLoader(TComponent& instance, std::string_view text) {
  gLoadedClass = instance.ClassName();
  static_cast<TForm&>(instance).SetCaption(std::string(text));
  return true;
}

class TDescribedForm : public TForm {
  DECLARE_CLASS(TDescribedForm)
 public:
  explicit TDescribedForm(TComponent* owner) : TForm(owner) { SetDoubleBuffered(true); }
};
PUBLISH_CLASS(TDescribedForm, TForm)

class TUndescribedForm : public TForm {
  DECLARE_CLASS(TUndescribedForm)
 public:
  using TForm::TForm;
};
PUBLISH_CLASS(TUndescribedForm, TForm)

struct TLoaderScope {
  TLoaderScope() { SetFormLoader(&FakeLoader); }
  ~TLoaderScope() { SetFormLoader(nullptr); }
};
}  // namespace

TEST_F(UiTest, CreateFormAppliesTheDescriptionOfTheCompleteClassOnce) {
  RegisterFormResource("TDescribedForm", "Loaded");
  TLoaderScope loader;
  gLoadedClass.clear();
  TDescribedForm* form = nullptr;
  Application->CreateForm(form);
  EXPECT_EQ(gLoadedClass, "TDescribedForm");
  EXPECT_EQ(form->Caption(), "Loaded");
  EXPECT_TRUE(form->DoubleBuffered());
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
  EXPECT_EQ(form->TextHeight(), 16);
}
