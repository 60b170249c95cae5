#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Designer.h"
#include "TestFolder.h"
#include "backend/Backend.h"
#include "backend/headless/HeadlessBackend.h"
#include "controls/Dialogs.h"

// A designer on the headless backend with a folder of its own for the remembered packages and
// the files it saves, and every dialog it shows recorded and answered with Answer.
class DesignerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<THeadlessBackend>();
    Backend = backend.get();
    SetCurrentBackend(std::move(backend));
    Folder = MakeTestFolder("formdesigner");
    ASSERT_FALSE(Folder.empty());
    PreviousHandler =
        SetDialogHandler([this](const std::string& text, TMsgDlgType type, TMsgDlgButtons) {
          Dialogs.push_back({type, text});
          return Answer;
        });
    Designer = std::make_unique<TFormDesigner>(ListFile());
  }
  void TearDown() override {
    Designer.reset();
    SetDialogHandler(PreviousHandler);
    if (!Folder.empty()) std::filesystem::remove_all(SystemPath(Folder));
  }

  std::string ListFile() const { return Folder + "/config/packages"; }
  std::string File(const std::string& name) const { return Folder + "/" + name; }
  static std::string Read(const std::string& path) {
    std::ifstream in(SystemPath(path), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return std::move(s).str();
  }
  // The classes on a page by name, in palette order.
  std::vector<std::string> PageClasses(const std::string& page) const {
    std::vector<std::string> names;
    if (const auto* p = Designer->Palette().FindPage(page))
      for (const auto& item : p->Items) names.emplace_back(item.Class->Name());
    return names;
  }
  // Installs the gauge's package and places a gauge at p.
  TControl* PlaceGauge(TPoint p = {16, 16}) {
    EXPECT_TRUE(Designer->Packages().Install(GAUGE_PACKAGE));
    const auto* item = Designer->Palette().FindItem("TUserColorGauge");
    EXPECT_NE(item, nullptr);
    return item ? Designer->Surface().Place(*item->Class, p) : nullptr;
  }
  std::string Row(const std::string& path) {
    const int row = Designer->Inspector().FindRow(path);
    EXPECT_GE(row, 0) << path;
    return row < 0 ? std::string()
                   : Designer->Inspector().Rows()[static_cast<std::size_t>(row)].Value;
  }
  bool Set(const std::string& path, const std::string& value) {
    return Designer->Inspector().SetValue(Designer->Inspector().FindRow(path), value);
  }

  struct TShown {
    TMsgDlgType Type;
    std::string Text;
  };
  THeadlessBackend* Backend = nullptr;
  std::string Folder;
  std::vector<TShown> Dialogs;
  int Answer = mrOk;
  TDialogHandler PreviousHandler;
  std::unique_ptr<TFormDesigner> Designer;
};
