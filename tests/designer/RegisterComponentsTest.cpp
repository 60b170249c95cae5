/*
 * Checks that RegisterComponents hands a page name and its class list to whatever handler
 * SetRegistrationHandler installed, and raises EComponentError when no handler is installed.
 * SetRegistrationHandler returns the handler it replaces. A TComponentPalette installs itself as
 * the handler while it lives, groups registrations by page with case ignored, and puts back the
 * previous handler when it goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Exceptions.h"
#include "designer/ComponentPalette.h"
#include "designer/Designer.h"

namespace {

class TPaletteThing : public TComponent {
  DECLARE_CLASS(TPaletteThing)
 public:
  using TComponent::TComponent;
};
PUBLISH_CLASS(TPaletteThing, TComponent)

TEST(RegisterComponents, WithoutAHandlerFails) {
  // This relies on no handler being installed when the test starts.
  try {
    RegisterComponents("Samples", {&TPaletteThing::ClassInfo()});
    FAIL() << "nobody received the registration";
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), "Invalid component registration");
  }
}

TEST(RegisterComponents, HandsPageAndClassesToTheInstalledHandler) {
  std::vector<std::pair<std::string, std::vector<const TClassInfo*>>> seen;
  const TRegistrationHandler before = SetRegistrationHandler(
      [&](const std::string& page, const std::vector<const TClassInfo*>& classes) {
        seen.push_back({page, classes});
      });
  // An empty previous handler shows that none was installed before this test.
  EXPECT_FALSE(before);
  RegisterComponents("Samples", {&TPaletteThing::ClassInfo(), &TComponent::ClassInfo()});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, "Samples");
  EXPECT_EQ(seen[0].second, (std::vector<const TClassInfo*>{&TPaletteThing::ClassInfo(),
                                                            &TComponent::ClassInfo()}));
  // Clearing returns the lambda, which is non-empty. After that, even an empty class list fails.
  EXPECT_TRUE(SetRegistrationHandler(nullptr));
  EXPECT_THROW(RegisterComponents("Samples", {}), EComponentError);
}

// A palette is the handler while it lives and puts back the one it replaced.
TEST(ComponentPalette, KeepsRegistrationsByPageAndRestoresTheHandlerBefore) {
  int outer = 0;
  SetRegistrationHandler(
      [&](const std::string&, const std::vector<const TClassInfo*>&) { ++outer; });
  {
    TComponentPalette palette;
    RegisterComponents("Samples", {&TPaletteThing::ClassInfo()});
    RegisterComponents("Standard", {&TComponent::ClassInfo()});
    // The page name differs only in case, so it merges with "Samples".
    RegisterComponents("samples", {&TComponent::ClassInfo()});
    EXPECT_EQ(palette.Entries().size(), 3u);
    // Classes come back in registration order across both spellings: TPaletteThing from "Samples",
    // then TComponent from "samples".
    EXPECT_EQ(palette.Page("SAMPLES"), (std::vector<const TClassInfo*>{&TPaletteThing::ClassInfo(),
                                                                       &TComponent::ClassInfo()}));
    EXPECT_TRUE(palette.Page("Additional").empty());
    EXPECT_EQ(outer, 0);
  }
  RegisterComponents("Samples", {&TPaletteThing::ClassInfo()});
  EXPECT_EQ(outer, 1);
  // Leaves no handler installed, so later tests start with none.
  SetRegistrationHandler(nullptr);
}

}  // namespace
