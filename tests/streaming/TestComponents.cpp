/*
 * Publishes the test classes' properties and methods with the class registry, giving the stored
 * default that each entry carries, and registers the classes by name. Every widget setter goes
 * through Log, which appends the property's name to SetLog and notes whether the owner was
 * loading, so a test can see which setters ran and in what order. Each widget's and form's Loaded
 * appends its name to the shared LoadedLog after the base Loaded has run. TTestBrokenWidget does
 * the same and then raises.
 */
#include "TestComponents.h"

#include "core/ClassRegistry.h"
#include "core/Exceptions.h"

PUBLISH_CLASS(TTestStyle, TPersistent,
              PROPERTIES(Prop<&Self::FName, &Self::SetName>("Name"),
                         Prop<&Self::FHeight, &Self::SetHeight>("Height"),
                         Prop<&Self::FColor, &Self::SetColor>("Color", clBlack),
                         Prop<&Self::FOptions, &Self::SetOptions>("Options", TTestOptions{})))
REGISTER_CLASS(TTestStyle)

void TTestStyle::Assign(const TPersistent* source) {
  // Only another TTestStyle is copied field by field; every other source goes to the base Assign.
  if (auto* s = dynamic_cast<const TTestStyle*>(source)) {
    FName = s->FName;
    FHeight = s->FHeight;
    FColor = s->FColor;
    FOptions = s->FOptions;
    return;
  }
  TPersistent::Assign(source);
}

PUBLISH_CLASS(TTestBlob, TPersistent)

PUBLISH_CLASS(TTestWidget, TComponent,
              PROPERTIES(Prop<&Self::FCount, &Self::SetCount>("Count", 0),
                         Prop<&Self::FSmall, &Self::SetSmall>("Small", 0),
                         Prop<&Self::FShade, &Self::SetShade>("Shade", tsLight),
                         Prop<&Self::FEnabled, &Self::SetEnabled>("Enabled", true),
                         Prop<&Self::FChecked, &Self::SetChecked>("Checked", false),
                         Prop<&Self::FOptions, &Self::SetOptions>("Options", TTestOptions{}),
                         Prop<&Self::FColor, &Self::SetColor>("Color", clBlack),
                         Prop<&Self::FTitle, &Self::SetTitle>("Title"),
                         Prop<&Self::Style, &Self::SetStyle>("Style"), Prop<&Self::Lines>("Lines"),
                         Prop<&Self::Data>("Data"), Prop<&Self::Serial>("Serial"),
                         Prop<&Self::OnClick, &Self::SetOnClick>("OnClick")))
REGISTER_CLASS(TTestWidget)

PUBLISH_CLASS(TTestLinkWidget, TTestWidget, PROPERTIES(Prop<&Self::Link, &Self::SetLink>("Link")))
REGISTER_CLASS(TTestLinkWidget)

int TTestWidget::Live = 0;

// The constructor raises Live and the destructor lowers it, so Live is the number of widgets that
// exist at the moment.
TTestWidget::TTestWidget(TComponent* owner) : TComponent(owner) { ++Live; }
TTestWidget::~TTestWidget() { --Live; }

void TTestWidget::SetCount(std::int32_t v) {
  // The check comes before the assignment, so a negative count leaves FCount unchanged and adds no
  // SetLog entry.
  if (v < 0) throw EConvertError(std::to_string(v) + " is not a valid count");
  FCount = v;
  Log("Count");
}

void TTestWidget::Log(const char* what) {
  SetLog.push_back(what);
  // This is overwritten on every setter call, so it reflects only the last one. It is false when
  // the widget has no owner.
  OwnerLoadingSeen = Owner() && Owner()->ComponentState().Contains(csLoading);
}

void TTestWidget::Loaded() {
  TComponent::Loaded();
  LoadedLog().push_back(Name());
}

PUBLISH_CLASS(TTestBrokenWidget, TTestWidget)
REGISTER_CLASS(TTestBrokenWidget)

void TTestBrokenWidget::Loaded() {
  TTestWidget::Loaded();
  // The base Loaded runs first, so the widget's name is already in LoadedLog when the exception
  // leaves.
  throw EComponentError(Name() + " cannot work with the properties it was given");
}

PUBLISH_CLASS(TTestForm, TComponent,
              PROPERTIES(Prop<&Self::FCaption, &Self::SetCaption>("Caption")),
              METHODS(Method<&Self::WidgetClick>("WidgetClick"),
                      Method<&Self::OtherClick>("OtherClick")))
REGISTER_CLASS(TTestForm)

void TTestForm::Loaded() {
  TComponent::Loaded();
  LoadedLog().push_back(Name());
}

std::vector<std::string>& LoadedLog() {
  // A function-local static: one log is shared by every test in the process and is created on
  // first use. Nothing here clears it.
  static std::vector<std::string> log;
  return log;
}
