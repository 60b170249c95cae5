#include <gtest/gtest.h>

#include "core/ClassRegistry.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "core/PackageLibrary.h"
#include "designer/ComponentPalette.h"

#ifdef GAUGE_PACKAGE

namespace {

// Loads the gauge's package as a designer does and finds its registration entry by name. The
// package stays loaded for the rest of the program, as a designer keeps an installed package.
using TRegisterEntry = TPackageLibrary::TEntry;
TRegisterEntry LoadGaugePackage() {
  const TPackageLibrary package(GAUGE_PACKAGE);
  EXPECT_TRUE(package.Loaded()) << package.Error();
  const TRegisterEntry entry = package.Entry("uUserColorGauge_Register");
  EXPECT_NE(entry, nullptr);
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

TEST(GaugePackage, AnEntryThePackageLacksIsNone) {
  const TPackageLibrary package(GAUGE_PACKAGE);
  ASSERT_TRUE(package.Loaded()) << package.Error();
  EXPECT_EQ(package.Entry("uUserColorGauge_NoSuchEntry"), nullptr);
  EXPECT_EQ(package.Error(), "");
}

}  // namespace

#endif

namespace {

// A package that cannot be loaded says why, naming the file, and has no entries.
TEST(PackageLibrary, AFileThatIsNoLibraryIsNotLoaded) {
  for (const std::string& path : {std::string("/nonexistent/package.so"),
                                  std::string(TEST_DATA_DIR "/PackageLoadTest.cpp")}) {
    const TPackageLibrary package(path);
    EXPECT_FALSE(package.Loaded()) << path;
    EXPECT_NE(package.Error().find(path), std::string::npos) << package.Error();
    EXPECT_EQ(package.Entry("uUserColorGauge_Register"), nullptr);
  }
}

}  // namespace
