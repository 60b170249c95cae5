#pragma once

// Small components with one published property of each kind, for the form file tests and the
// reader's fuzz target. They need nothing but the core, so that the fuzz target can build them
// with its own instrumentation.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Strings.h"
#include "graphics/Color.h"

enum TTestShade { tsLight, tsMedium, tsDark };
PUBLISH_ENUM(TTestShade, {"tsLight", tsLight}, {"tsMedium", tsMedium}, {"tsDark", tsDark})

enum TTestOption { toBorder, toShadow, toGlow };
PUBLISH_ENUM(TTestOption, {"toBorder", toBorder}, {"toShadow", toShadow}, {"toGlow", toGlow})
using TTestOptions = TSet<TTestOption>;

// A nested object stored as its properties one by one, as a font is.
class TTestStyle : public TPersistent {
  DECLARE_CLASS(TTestStyle)
 public:
  void SetName(const std::string& v) { FName = v; }
  void SetHeight(std::int32_t v) { FHeight = v; }
  void SetColor(TColor v) { FColor = v; }
  void SetOptions(TTestOptions v) { FOptions = v; }
  void Assign(const TPersistent* source) override;

  std::string FName = "Sans";
  std::int32_t FHeight = -11;
  TColor FColor = clWindowText;
  TTestOptions FOptions;
};

// A nested object stored as binary data, as a picture is.
class TTestBlob : public TPersistent {
  DECLARE_CLASS(TTestBlob)
 public:
  TStoredForm StoredForm() const override { return TStoredForm::sfBinary; }
  std::vector<std::uint8_t> GetStoredBinary() const override { return FBytes; }
  void SetStoredBinary(std::span<const std::uint8_t> data) override {
    FBytes.assign(data.begin(), data.end());
  }

  std::vector<std::uint8_t> FBytes;
};

// Storage defaults that differ from the values after construction are marked "differs".
class TTestWidget : public TComponent {
  DECLARE_CLASS(TTestWidget)
 public:
  explicit TTestWidget(TComponent* owner);
  ~TTestWidget() override;

  // Raises EConvertError for a negative count, as a setter whose value cannot be converted does.
  void SetCount(std::int32_t v);
  void SetSmall(std::int16_t v) {
    FSmall = v;
    Log("Small");
  }
  void SetShade(TTestShade v) {
    FShade = v;
    Log("Shade");
  }
  void SetEnabled(bool v) {
    FEnabled = v;
    Log("Enabled");
  }
  void SetChecked(bool v) {
    FChecked = v;
    Log("Checked");
  }
  void SetOptions(TTestOptions v) {
    FOptions = v;
    Log("Options");
  }
  void SetColor(TColor v) {
    FColor = v;
    Log("Color");
  }
  void SetTitle(const std::string& v) {
    FTitle = v;
    Log("Title");
  }
  void SetStyle(TTestStyle* v) {
    FStyle->Assign(v);
    Log("Style");
  }
  void SetOnClick(const TNotifyEvent& v) {
    OnClick = v;
    Log("OnClick");
  }
  TTestStyle* Style() const { return FStyle.get(); }
  TStrings* Lines() const { return FLines.get(); }
  TTestBlob* Data() const { return FData.get(); }
  std::int32_t Serial() const { return 5; }

  bool HasParent() const override { return FParent != nullptr; }
  TComponent* GetParentComponent() const override { return FParent; }
  void SetParentComponent(TComponent* parent) override { FParent = parent; }
  void Loaded() override;

  std::int32_t FCount = 7;  // differs: stored default 0
  std::int16_t FSmall = 0;
  TTestShade FShade = tsMedium;  // differs: stored default tsLight
  bool FEnabled = true;
  bool FChecked = true;             // differs: stored default false
  TTestOptions FOptions{toBorder};  // differs: stored default []
  TColor FColor = clWhite;          // differs: stored default clBlack
  std::string FTitle = "untitled";  // differs: an empty string is never stored
  TNotifyEvent OnClick;
  TComponent* FParent = nullptr;

  // The setters called, in order, and whether the owner was loading at the time.
  std::vector<std::string> SetLog;
  bool OwnerLoadingSeen = false;

  static int Live;

 private:
  void Log(const char* what);
  std::unique_ptr<TTestStyle> FStyle = std::make_unique<TTestStyle>();
  std::unique_ptr<TStrings> FLines = std::make_unique<TStrings>();
  std::unique_ptr<TTestBlob> FData = std::make_unique<TTestBlob>();
};

// A widget whose Loaded() raises, as one does that finds its loaded properties inconsistent.
class TTestBrokenWidget : public TTestWidget {
  DECLARE_CLASS(TTestBrokenWidget)
 public:
  using TTestWidget::TTestWidget;
  void Loaded() override;
};

// A widget that refers to another component through a published object property, as a control
// names its neighbour; the link starts at its owner.
class TTestLinkWidget : public TTestWidget {
  DECLARE_CLASS(TTestLinkWidget)
 public:
  explicit TTestLinkWidget(TComponent* owner) : TTestWidget(owner), FLink(owner) {}
  TComponent* Link() const { return FLink; }
  void SetLink(TComponent* v) { FLink = v; }

 private:
  TComponent* FLink;
};

// The form that reads the test files; its published methods are what events bind to.
class TTestForm : public TComponent {
  DECLARE_CLASS(TTestForm)
 public:
  using TComponent::TComponent;
  void SetCaption(const std::string& v) { FCaption = v; }
  void WidgetClick(TObject* sender) { Clicks.push_back(sender); }
  void OtherClick(TObject*) {}
  void Loaded() override;

  std::string FCaption;
  std::vector<TObject*> Clicks;
};

// The names of the components whose Loaded() ran, in order.
std::vector<std::string>& LoadedLog();
