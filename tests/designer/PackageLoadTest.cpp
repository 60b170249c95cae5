#include <gtest/gtest.h>

#include <dlfcn.h>

#include "core/ClassRegistry.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "designer/ComponentPalette.h"

#ifdef GAUGE_PACKAGE

namespace {

// Loads the gauge's package as a designer does and finds its registration entry by name. The
// package stays loaded for the rest of the program, as a designer keeps an installed package.
using TRegisterEntry = void (*)();
TRegisterEntry LoadGaugePackage() {
  void* package = dlopen(GAUGE_PACKAGE, RTLD_NOW | RTLD_LOCAL);
  EXPECT_NE(package, nullptr) << dlerror();
  if (!package) return nullptr;
  auto entry = reinterpret_cast<TRegisterEntry>(dlsym(package, "uUserColorGauge_Register"));
  EXPECT_NE(entry, nullptr) << dlerror();
  return entry;
}

// The package registers with the host's handler and the host's class registry: the class on
// "Samples" is the one that form files find by name.
TEST(GaugePackage, RegisterPutsTheGaugeOnTheHostsSamplesPage) {
  const TRegisterEntry entry = LoadGaugePackage();
  ASSERT_NE(entry, nullptr);
  TComponentPalette palette;
  entry();
  const auto samples = palette.Page("Samples");
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_STREQ(samples[0]->Name(), "TUserColorGauge");
  EXPECT_EQ(GetClass("TUserColorGauge"), samples[0]);
  EXPECT_STREQ(samples[0]->Parent()->Name(), "TCustomControl");
  ASSERT_NE(samples[0]->Creator(), nullptr);
  TComponent* gauge = samples[0]->Creator()(nullptr);
  EXPECT_TRUE(gauge->InheritsFrom(*GetClass("TUserColorGauge")));
  delete gauge;
}

TEST(GaugePackage, RegisterWithoutAHostHandlerFails) {
  const TRegisterEntry entry = LoadGaugePackage();
  ASSERT_NE(entry, nullptr);
  EXPECT_THROW(entry(), EComponentError);
}

}  // namespace

#endif
