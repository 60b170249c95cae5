#include <gtest/gtest.h>

#include <string>

#include "core/ClassRegistry.h"
#include "core/Component.h"
#include "core/LibraryInstallers.h"

namespace {
std::string gRuns;
void InstallA() { gRuns += "A"; }
void InstallB() { gRuns += "B"; }
void InstallC() { gRuns += "C"; }
// An installer that brings another library's installer along, as a package that needs a
// second library of the layer might.
void InstallBringingC() {
  gRuns += "D";
  AddLibraryInstaller(&InstallC);
}

class TInstalled : public TComponent {
  DECLARE_CLASS(TInstalled)
 public:
  using TComponent::TComponent;
};
PUBLISH_CLASS(TInstalled, TComponent)
void InstallTInstalled() { RegisterClass(TInstalled::ClassInfo()); }
}  // namespace

// One process-wide list, so the cases run in this one test, in order.
TEST(LibraryInstallers, RunInOrderOnceEachHoweverOftenAddedOrRun) {
  gRuns.clear();
  AddLibraryInstaller(&InstallA);
  AddLibraryInstaller(&InstallB);
  AddLibraryInstaller(&InstallA);
  AddLibraryInstaller(nullptr);
  RunLibraryInstallers();
  EXPECT_EQ(gRuns, "AB");

  RunLibraryInstallers();
  EXPECT_EQ(gRuns, "AB") << "a second Initialize installs nothing twice";

  AddLibraryInstaller(&InstallBringingC);
  AddLibraryInstaller(&InstallB);
  RunLibraryInstallers();
  EXPECT_EQ(gRuns, "ABDC") << "only the new ones run, and one they add runs in the same call";
}

TEST(LibraryInstallers, AClassRegisteredTwiceIsListedOnce) {
  AddLibraryInstaller(&InstallTInstalled);
  RunLibraryInstallers();
  InstallTInstalled();
  EXPECT_EQ(GetClass("TInstalled"), &TInstalled::ClassInfo());
  int listed = 0;
  for (const TClassInfo* c : RegisteredClasses()) listed += c == &TInstalled::ClassInfo();
  EXPECT_EQ(listed, 1);
}
