/*
 * Checks how the gauge is registered: with a component palette alive, Register adds exactly one
 * entry, on the Samples page; with no designer, the free registration function throws; and the
 * class registry resolves the gauge's name to a creator that builds a real gauge.
 */
#include <gtest/gtest.h>

#include "core/ClassRegistry.h"
#include "core/Exceptions.h"
#include "designer/ComponentPalette.h"
#include "gauge/uUserColorGauge.h"

namespace {

TEST(GaugeRegister, PutsTheGaugeOnTheSamplesPage) {
  TComponentPalette palette;
  uUserColorGauge::Register();
  ASSERT_EQ(palette.Entries().size(), 1u);
  EXPECT_EQ(palette.Entries()[0].Page, "Samples");
  EXPECT_EQ(palette.Entries()[0].Class, &uUserColorGauge::TUserColorGauge::ClassInfo());
}

TEST(GaugeRegister, FailsWithoutADesigner) {
  try {
    uUserColorGauge_Register();
    FAIL() << "the registration was taken by nobody";
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), "Invalid component registration");
  }
}

// Form files name the gauge, so the class registry knows it as soon as the package is loaded.
TEST(GaugeRegister, TheClassRegistryKnowsTheGauge) {
  const TClassInfo* cls = GetClass("TUserColorGauge");
  ASSERT_EQ(cls, &uUserColorGauge::TUserColorGauge::ClassInfo());
  // The creator is called with no owner, so the test deletes the made component itself.
  TComponent* made = cls->Creator()(nullptr);
  EXPECT_NE(dynamic_cast<uUserColorGauge::TUserColorGauge*>(made), nullptr);
  delete made;
}

}  // namespace
