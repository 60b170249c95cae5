#include <gtest/gtest.h>

#include "core/LibraryInstallers.h"

// The test programs' main. It installs the layer libraries the program links before the first
// test, as a program's Application->Initialize does; the tests make applications of their own.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  RunLibraryInstallers();
  return RUN_ALL_TESTS();
}
