#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "backend/headless/HeadlessBackend.h"
#include "ui/Application.h"

// Every test gets a fresh headless backend and its own application object, so no state leaks
// from one test into the next; forms belong to the application and go with it.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<THeadlessBackend>();
    Backend = backend.get();
    SetCurrentBackend(std::move(backend));
    FSavedApplication = Application;
    FApplication = std::make_unique<TApplication>(nullptr);
    Application = FApplication.get();
  }
  void TearDown() override {
    FApplication.reset();
    Application = FSavedApplication;
    SetCurrentBackend(CreateHeadlessBackend());
  }

  THeadlessBackend* Backend = nullptr;

 private:
  TApplication* FSavedApplication = nullptr;
  std::unique_ptr<TApplication> FApplication;
};
