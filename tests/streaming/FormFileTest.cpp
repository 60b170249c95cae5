/*
 * Exercises the form-file writer and reader through the test form and widget classes. The writer
 * nests blocks by parent component in creation order, leaves out values equal to their storage
 * defaults, and refuses to write what the reader would reject. The reader creates components with
 * owner, parent and name, and applies properties through setters in file order while csLoading is
 * set. It then calls Loaded, binds events and component references, and destroys what it created
 * when any step fails. Small classes declared here drive the error paths: a form whose Loaded
 * throws, a range widget whose setters refuse values, and a widget that deletes its neighbour.
 * Round trips check that writing what was read gives the same bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestComponents.h"
#include "core/ClassRegistry.h"
#include "core/Exceptions.h"
#include "core/FormResources.h"
#include "streaming/FormLimits.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"

namespace {

// Ownership and parentage are separate: owner fixes the order in owner's component list, and
// parent fixes where the writer nests the block. Inner1, for example, is owned by the form but
// nested in Panel1.
TTestWidget* AddWidget(TComponent& owner, const char* name, TComponent* parent) {
  auto* w = new TTestWidget(&owner);
  w->SetName(name);
  w->SetParentComponent(parent);
  return w;
}

// Null when the component at index is of another class, so callers that dereference it rely on the
// file having created only widgets.
TTestWidget* Widget(const TComponent& form, int index) {
  return dynamic_cast<TTestWidget*>(form.Components(index));
}

// The layout the writer produces, in full: nesting follows the parent components, blocks come in
// creation order, values equal to their storage defaults are left out.
TEST(FormWriter, NestsComponentsByParentInCreationOrder) {
  TTestForm form(nullptr);
  form.SetName("Form1");
  form.SetCaption("Form1");
  TTestWidget* panel = AddWidget(form, "Panel1", &form);
  AddWidget(form, "Inner1", panel)->SetCount(1);
  AddWidget(form, "Outer1", &form)->SetShade(tsLight);
  AddWidget(form, "Inner2", panel)->SetTitle("");
  // The components stand in creation order (Panel1, Inner1, Outer1, Inner2), so index 0 is Panel1,
  // the only one whose style height is 12.
  for (int i = 0; i < form.ComponentCount(); ++i) {
    // Only what differs from the defaults matters here; the constructed extras are cleared.
    auto* w = Widget(form, i);
    w->SetChecked(false);
    w->SetOptions({});
    w->SetColor(clBlack);
    w->Style()->FHeight = 0 == i ? 12 : -11;
  }
  // Inner2 was created after Outer1 but is written inside Panel1, after Inner1. Inner2 has no
  // Title line because an empty title is that property's storage default, and Outer1 has no Shade
  // line because tsLight is Shade's. Count = 7 is written as the constructed value, since it
  // differs from its default of 0.
  EXPECT_EQ(WriteComponent(form),
            "TTestForm Form1 {\n"
            "  Caption = \"Form1\"\n"
            "  TTestWidget Panel1 {\n"
            "    Count = 7\n"
            "    Shade = tsMedium\n"
            "    Title = \"untitled\"\n"
            "    Style.Name = \"Sans\"\n"
            "    Style.Height = 12\n"
            "    Style.Color = clWindowText\n"
            "    TTestWidget Inner1 {\n"
            "      Count = 1\n"
            "      Shade = tsMedium\n"
            "      Title = \"untitled\"\n"
            "      Style.Name = \"Sans\"\n"
            "      Style.Height = -11\n"
            "      Style.Color = clWindowText\n"
            "    }\n"
            "    TTestWidget Inner2 {\n"
            "      Count = 7\n"
            "      Shade = tsMedium\n"
            "      Style.Name = \"Sans\"\n"
            "      Style.Height = -11\n"
            "      Style.Color = clWindowText\n"
            "    }\n"
            "  }\n"
            "  TTestWidget Outer1 {\n"
            "    Count = 7\n"
            "    Title = \"untitled\"\n"
            "    Style.Name = \"Sans\"\n"
            "    Style.Height = -11\n"
            "    Style.Color = clWindowText\n"
            "  }\n"
            "}\n");
}

// The writer keeps to the limits the reader checks, so that it never writes a file that cannot
// be read back: up to the limit the file reads, one past it writing raises.
TEST(FormWriter, RaisesInsteadOfWritingAFileBeyondTheReadersLimits) {
  struct Row {
    const char* What;
    // A chain of n widgets lies n levels below the form: kMaxNesting - 1 of them must read back,
    // while one more must make the writer raise.
    int Nested;  // widgets in a chain, each nested in the one before
    int Flat;    // widgets nested in root
    const char* Error;
  };
  const Row rows[] = {
      {"deepest", formlimits::kMaxNesting - 1, 0, nullptr},
      {"too deep", formlimits::kMaxNesting, 0,
       "TTestWidget: components nested deeper than 32 levels"},
      {"most components", 0, formlimits::kMaxComponents, nullptr},
      {"too many components", 0, formlimits::kMaxComponents + 1, "more than 10000 components"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.What);
    TTestForm form(nullptr);
    TComponent* parent = &form;
    // Each new widget's parent is the previous one, so the loop builds a chain rather than
    // siblings; empty names give blocks without a name.
    for (int i = 0; i < row.Nested; ++i) parent = AddWidget(form, "", parent);
    for (int i = 0; i < row.Flat; ++i) AddWidget(form, "", &form);
    // Error rows must throw from the writer itself, before any text exists. ADD_FAILURE rather
    // than FAIL keeps the loop going to the next row.
    if (row.Error) {
      try {
        WriteComponent(form);
        ADD_FAILURE() << "no error";
      } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), row.Error);
      }
      continue;
    }
    TTestForm again(nullptr);
    // Rows within the limits must come back through the reader with the same number of components.
    EXPECT_NO_THROW(ReadComponent(WriteComponent(form), again));
    EXPECT_EQ(again.ComponentCount(), form.ComponentCount());
  }
}

TEST(FormReader, CreatesComponentsWithOwnerParentAndNameAndWritesTheSameBytes) {
  const std::string text =
      "TTestForm Form1 {\n"
      "  TTestWidget Panel1 {\n"
      "    TTestWidget Inner1 {\n"
      "    }\n"
      "  }\n"
      "  TTestWidget Outer1 {\n"
      "  }\n"
      "}\n";
  TTestForm form(nullptr);
  ReadComponent(text, form);
  EXPECT_EQ(form.Name(), "Form1");
  ASSERT_EQ(form.ComponentCount(), 3);
  EXPECT_EQ(Widget(form, 0)->Name(), "Panel1");
  // FParent comes from the nesting of blocks in the file, while the owner of all three widgets is
  // the form.
  EXPECT_EQ(Widget(form, 0)->FParent, &form);
  EXPECT_EQ(Widget(form, 1)->Name(), "Inner1");
  EXPECT_EQ(Widget(form, 1)->FParent, Widget(form, 0));
  EXPECT_EQ(Widget(form, 2)->Name(), "Outer1");
  EXPECT_EQ(Widget(form, 2)->FParent, &form);
  const std::string once = WriteComponent(form);
  TTestForm again(nullptr);
  ReadComponent(once, again);
  EXPECT_EQ(WriteComponent(again), once);
}

// A value equal to its storage default is not written; read back, the property keeps its value
// after construction, which may differ from the default.
struct DefaultRow {
  const char* property;
  void (*setDefault)(TTestWidget&);
  bool (*isConstructed)(const TTestWidget&);
};

const DefaultRow kDefaultRows[] = {
    {"Count", [](TTestWidget& w) { w.SetCount(0); },
     [](const TTestWidget& w) { return w.FCount == 7; }},
    {"Small", [](TTestWidget& w) { w.SetSmall(0); },
     [](const TTestWidget& w) { return w.FSmall == 0; }},
    {"Shade", [](TTestWidget& w) { w.SetShade(tsLight); },
     [](const TTestWidget& w) { return w.FShade == tsMedium; }},
    {"Enabled", [](TTestWidget& w) { w.SetEnabled(true); },
     [](const TTestWidget& w) { return w.FEnabled; }},
    {"Checked", [](TTestWidget& w) { w.SetChecked(false); },
     [](const TTestWidget& w) { return w.FChecked; }},
    {"Options", [](TTestWidget& w) { w.SetOptions({}); },
     [](const TTestWidget& w) { return w.FOptions == TTestOptions{toBorder}; }},
    {"Color", [](TTestWidget& w) { w.SetColor(clBlack); },
     [](const TTestWidget& w) { return w.FColor == clWhite; }},
    {"Title", [](TTestWidget& w) { w.SetTitle(""); },
     [](const TTestWidget& w) { return w.FTitle == "untitled"; }},
    {"Style.Color", [](TTestWidget& w) { w.Style()->FColor = clBlack; },
     [](const TTestWidget& w) { return w.Style()->FColor == clWindowText; }},
    {"Lines", [](TTestWidget& w) { w.Lines()->Clear(); },
     [](const TTestWidget& w) { return w.Lines()->Count() == 0; }},
    {"Data", [](TTestWidget& w) { w.Data()->FBytes.clear(); },
     [](const TTestWidget& w) { return w.Data()->FBytes.empty(); }},
};

TEST(FormWriter, LeavesOutStorageDefaultsWhichReadBackAsConstructed) {
  for (const DefaultRow& row : kDefaultRows) {
    SCOPED_TRACE(row.property);
    TTestForm form(nullptr);
    row.setDefault(*AddWidget(form, "Widget1", &form));
    const std::string text = WriteComponent(form);
    // The leading space keeps the Color row from matching "Style.Color = ", where a dot stands
    // before the name.
    EXPECT_EQ(text.find(std::string(" ") + row.property + " = "), std::string::npos) << text;
    TTestForm again(nullptr);
    ReadComponent(text, again);
    ASSERT_EQ(again.ComponentCount(), 1);
    EXPECT_TRUE(row.isConstructed(*Widget(again, 0)));
  }
}

TEST(FormWriter, LeavesOutReadOnlyAndUnboundProperties) {
  TTestForm form(nullptr);
  TTestWidget* w = AddWidget(form, "Widget1", &form);
  // A handler attached as a lambda has no published method name, so there is nothing the writer
  // could store for OnClick.
  w->SetOnClick([](TObject*) {});  // attached in code: no method name to store
  const std::string text = WriteComponent(form);
  EXPECT_EQ(text.find("Serial"), std::string::npos);
  EXPECT_EQ(text.find("OnClick"), std::string::npos);
}

TEST(FormReader, AppliesPropertiesThroughSettersInFileOrderWhileLoading) {
  TTestForm form(nullptr);
  ReadComponent(
      "TTestForm Form1 {\n"
      "  TTestWidget W {\n"
      "    Title = \"x\"\n"
      "    Shade = tsDark\n"
      "    Count = 3\n"
      "    Count = 4\n"
      "  }\n"
      "}\n",
      form);
  TTestWidget* w = Widget(form, 0);
  // SetLog records every setter call in order. Count appears twice in the file, so its setter runs
  // twice and the later value, 4, is kept.
  EXPECT_EQ(w->SetLog, (std::vector<std::string>{"Title", "Shade", "Count", "Count"}));
  EXPECT_EQ(w->FCount, 4);
  // The widget saw its owner in the loading state while being read, and both leave that state once
  // the read ends.
  EXPECT_TRUE(w->OwnerLoadingSeen);
  EXPECT_FALSE(form.ComponentState().Contains(csLoading));
  EXPECT_FALSE(w->ComponentState().Contains(csLoading));
}

TEST(FormReader, SetsNestedAttributesOnTheObjectWithoutTheOwnersSetter) {
  TTestForm form(nullptr);
  ReadComponent(
      "TTestForm F {\n"
      "  TTestWidget W {\n"
      "    Style.Name = \"돋움\"\n"
      "    Style.Options = [toGlow, toShadow]\n"
      "    Lines = (\"a\" \"\")\n"
      "  }\n"
      "}\n",
      form);
  TTestWidget* w = Widget(form, 0);
  EXPECT_EQ(w->Style()->FName, "돋움");
  // The file lists toGlow before toShadow; TTestOptions is a set, so only membership counts.
  EXPECT_EQ(w->Style()->FOptions, (TTestOptions{toShadow, toGlow}));
  EXPECT_EQ(w->Lines()->Items(), (std::vector<std::string>{"a", ""}));
  // Attributes of nested objects are assigned on the Style and Lines objects directly, so none of
  // the widget's own setters runs.
  EXPECT_TRUE(w->SetLog.empty());
}

TEST(FormReader, CallsLoadedForEveryCreatedComponentThenRoot) {
  LoadedLog().clear();
  TTestForm form(nullptr);
  // Loaded runs depth-first in file order for the children (A, B, C) and for root last. Newlines
  // between blocks are optional.
  ReadComponent("TTestForm Form1 { TTestWidget A { TTestWidget B { } } TTestWidget C { } }", form);
  EXPECT_EQ(LoadedLog(), (std::vector<std::string>{"A", "B", "C", "Form1"}));
}

// A form whose own Loaded() raises: the error stands at root's block and the components the
// read created are destroyed again.
class TBrokenForm : public TTestForm {
  DECLARE_CLASS(TBrokenForm)
 public:
  using TTestForm::TTestForm;
  void Loaded() override {
    TTestForm::Loaded();
    // The throw follows the base Loaded, so the error arises from root's Loaded after its children
    // have already been loaded.
    throw EComponentError("the form cannot start");
  }
};
PUBLISH_CLASS(TBrokenForm, TTestForm)

TEST(FormReader, AnErrorFromRootsLoadedStandsAtRootsBlockAndUndoesTheRead) {
  TBrokenForm form(nullptr);
  try {
    ReadComponent("\n  TBrokenForm Form1 {\n  TTestWidget A { }\n}\n", form);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Line 2, column 3: the form cannot start");
  }
  EXPECT_EQ(form.ComponentCount(), 0);
  EXPECT_EQ(TTestWidget::Live, 0);
  EXPECT_FALSE(form.ComponentState().Contains(csLoading));
}

TEST(FormReader, BindsEventsToTheFormsPublishedMethods) {
  TTestForm form(nullptr);
  // The value names a method the form publishes. Calling the bound handler records its sender in
  // form.Clicks.
  ReadComponent("TTestForm F {\n  TTestWidget W {\n    OnClick = widgetclick\n  }\n}\n", form);
  TTestWidget* w = Widget(form, 0);
  ASSERT_TRUE(w->OnClick);
  w->OnClick(w);
  EXPECT_EQ(form.Clicks, (std::vector<TObject*>{w}));
}

TEST(FormReader, AcceptsHexNumbersCrlfAndAByteOrderMark) {
  TTestForm form(nullptr);
  // A UTF-8 byte order mark, CRLF line ends and a 0x-prefixed hex colour in one file.
  ReadComponent(
      "\xEF\xBB\xBFTTestForm F {\r\n  TTestWidget W {\r\n    Color = 0xF59D46\r\n  }\r\n}\r\n",
      form);
  EXPECT_EQ(Widget(form, 0)->FColor, ColorOf(0xF59D46));
}

// A setter that rejects a value in a dialog, as the gauge's range setters do: loading goes on
// and the next value is applied against the state the rejection left.
class TRangeWidget : public TComponent {
  DECLARE_CLASS(TRangeWidget)
 public:
  using TComponent::TComponent;
  // Each setter records a dialog message instead of raising when the new value would leave the
  // minimum not below the maximum. The constructed range is 0 .. 100, and the published storage
  // default of both properties is 0.
  void SetMin(std::int32_t v) {
    if (v > FMax - 1)
      return Dialogs.push_back("Value must be between -2147483647 and " + std::to_string(FMax - 1));
    FMin = v;
  }
  void SetMax(std::int32_t v) {
    if (v < FMin + 1)
      return Dialogs.push_back("Value must be between " + std::to_string(FMin + 1) +
                               " and 2147483647");
    FMax = v;
  }
  std::int32_t FMax = 100;
  std::int32_t FMin = 0;
  std::vector<std::string> Dialogs;
};
PUBLISH_CLASS(TRangeWidget, TComponent,
              PROPERTIES(Prop<&Self::FMax, &Self::SetMax>("MaxValue", 0),
                         Prop<&Self::FMin, &Self::SetMin>("MinValue", 0)))
REGISTER_CLASS(TRangeWidget)

TEST(FormReader, GoesOnLoadingAfterASetterRejectsAValue) {
  TTestForm form(nullptr);
  // MaxValue = -200 comes first and fails -200 < FMin + 1 = 1, so it is rejected with "between 1
  // and 2147483647" and FMax stays 100. MinValue = -300 then passes -300 <= FMax - 1 = 99.
  ReadComponent(
      "TTestForm F {\n  TRangeWidget R {\n    MaxValue = -200\n    MinValue = -300\n  }\n}\n",
      form);
  auto* r = dynamic_cast<TRangeWidget*>(form.Components(0));
  EXPECT_EQ(r->Dialogs, (std::vector<std::string>{"Value must be between 1 and 2147483647"}));
  EXPECT_EQ(r->FMin, -300);
  EXPECT_EQ(r->FMax, 100);

  // A range of -100 to 0 is stored as the minimum alone, and reads back as -100 to 100.
  TTestForm source(nullptr);
  auto* s = new TRangeWidget(&source);
  s->SetMin(-100);
  // A maximum of 0 equals its storage default and is not written. Reading back therefore keeps the
  // constructed 100, while the minimum of -100 differs from 0 and is stored.
  s->SetMax(0);
  const std::string text = WriteComponent(source);
  EXPECT_EQ(text, "TTestForm {\n  TRangeWidget {\n    MinValue = -100\n  }\n}\n");
  TTestForm again(nullptr);
  ReadComponent(text, again);
  auto* a = dynamic_cast<TRangeWidget*>(again.Components(0));
  EXPECT_EQ(a->FMin, -100);
  EXPECT_EQ(a->FMax, 100);
}

// A widget that destroys the component created just before it, as a window destroys the
// controls it holds: undoing a failed read must not destroy that one a second time.
class TPairWidget : public TTestWidget {
  DECLARE_CLASS(TPairWidget)
 public:
  using TTestWidget::TTestWidget;
  // On destruction, this widget deletes the component just before it in its owner's list.
  ~TPairWidget() override {
    TComponent* owner = Owner();
    if (!owner) return;
    for (int i = 1; i < owner->ComponentCount(); ++i)
      if (owner->Components(i) == this) {
        delete owner->Components(i - 1);
        break;
      }
  }
};
PUBLISH_CLASS(TPairWidget, TTestWidget)
REGISTER_CLASS(TPairWidget)

TEST(FormReader, UndoSkipsComponentsThatOthersDestroyedOnTheWay) {
  TTestForm form(nullptr);
  // Owned by the form before the read and counted in Live, so Live must end at 1.
  form.InsertComponent(new TTestWidget(nullptr));  // there before the read, and kept
  // B and D each delete their predecessor in the form's list when destroyed. Nope is no property
  // of E, so the read fails, and undoing it must skip whatever those destructors already removed.
  // Only the widget inserted beforehand may remain.
  EXPECT_THROW(ReadComponent("TTestForm F {\n  TTestWidget A { }\n  TPairWidget B { }\n"
                             "  TTestWidget C { }\n  TPairWidget D { }\n"
                             "  TTestWidget E { Nope = 1 }\n}\n",
                             form),
               EReadError);
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(TTestWidget::Live, 1);
}

class TTestForm2 : public TTestForm {
  DECLARE_CLASS(TTestForm2)
 public:
  using TTestForm::TTestForm;
};
PUBLISH_CLASS(TTestForm2, TTestForm)

TEST(FormReader, LetsAFormReadItsCompiledInDescriptionOrAnAncestors) {
  // TTestForm2 has no description of its own, so the one registered for its ancestor TTestForm is
  // read into it, setting both caption and name.
  RegisterFormResource("TTestForm", "TTestForm Form1 {\n  Caption = \"inherited\"\n}\n");
  TTestForm2 derived(nullptr);
  EXPECT_TRUE(InitInheritedComponent(derived, TComponent::ClassInfo()));
  EXPECT_EQ(derived.FCaption, "inherited");
  EXPECT_EQ(derived.Name(), "Form1");

  TTestForm base(nullptr);
  // A file naming the derived class cannot be read into an instance of its base.
  EXPECT_THROW(ReadComponent("TTestForm2 F { }", base), EReadError);
}

TEST(FormReader, RejectsAFileLargerThanTheLimit) {
  std::string text = "TTestForm F {\n  Caption = \"";
  text.append(formlimits::kMaxFileSize, 'x');
  text += "\"\n}\n";
  TTestForm form(nullptr);
  try {
    ReadComponent(text, form);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Line 1, column 1: the file is larger than 16777216 bytes");
  }
  EXPECT_EQ(form.FCaption, "");
}

// A property holding another component is a reference, not a part: the reader must not step
// into it, or a file could set the form's (or any component's) properties from a widget's block.
TEST(FormReader, RefusesToSetPropertiesThroughAReferenceToAComponent) {
  struct Row {
    const char* Line;
    const char* Expected;
  };
  // Rows that step into Link fail at the property's column, 5. Rows with a bad value fail at
  // column 12, where the value starts after four spaces and "Link = ".
  const Row rows[] = {
      {"Link.Caption = \"taken\"",
       "Line 3, column 5, property L.Link: a reference to another component, whose properties "
       "are not set from here"},
      {"Link.Name = \"Renamed\"",
       "Line 3, column 5, property L.Link: a reference to another component, whose properties "
       "are not set from here"},
      {"Link = <00>",
       "Line 3, column 12, property L.Link: a component's name expected, found binary data"},
      {"Link = \"F\"",
       "Line 3, column 12, property L.Link: a component's name expected, found a string"},
      {"Link = Missing", "Line 3, column 12, property L.Link: no component named Missing"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Line);
    TTestForm form(nullptr);
    const std::string text =
        std::string("TTestForm F {\n  TTestLinkWidget L {\n    ") + row.Line + "\n  }\n}\n";
    try {
      ReadComponent(text, form);
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), row.Expected);
    }
    EXPECT_EQ(form.FCaption, "");
    // Root keeps the name F from its own block; "Link.Name" must not rename root or any other
    // component.
    EXPECT_EQ(form.Name(), "F");  // root keeps the name its block gave it, not the link's
    EXPECT_EQ(form.ComponentCount(), 0);
  }
}

// A reference names a component of the form, which may stand later in the file; writing the
// form stores the name again.
TEST(FormReader, AReferenceIsAComponentsNameResolvedOnceEveryBlockIsRead) {
  TTestForm form(nullptr);
  // A links forward to Later, which is resolved only after every block is read. B's "f" finds root
  // F whatever its case, and C's nil leaves the link null.
  ReadComponent("TTestForm F {\n  TTestLinkWidget A {\n    Link = Later\n  }\n"
                "  TTestLinkWidget B {\n    Link = f\n  }\n  TTestLinkWidget C {\n    Link = nil\n  }\n"
                "  TTestWidget Later { }\n}\n",
                form);
  auto* a = dynamic_cast<TTestLinkWidget*>(form.FindComponent("A"));
  auto* b = dynamic_cast<TTestLinkWidget*>(form.FindComponent("B"));
  auto* c = dynamic_cast<TTestLinkWidget*>(form.FindComponent("C"));
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->Link(), form.FindComponent("Later"));
  EXPECT_EQ(b->Link(), &form);
  EXPECT_EQ(c->Link(), nullptr);
  const std::string text = WriteComponent(form);
  const std::size_t at = text.find("TTestLinkWidget A {"), bAt = text.find("TTestLinkWidget B {");
  const std::size_t cAt = text.find("TTestLinkWidget C {");
  ASSERT_TRUE(at < bAt && bAt < cAt && cAt != std::string::npos) << text;
  EXPECT_NE(text.substr(at, bAt - at).find("    Link = Later\n"), std::string::npos) << text;
  // The writer stores the referenced component's own name, F, not the spelling the file used.
  EXPECT_NE(text.substr(bAt, cAt - bAt).find("    Link = F\n"), std::string::npos) << text;
  // A null link is not written at all.
  EXPECT_EQ(text.substr(cAt).find("Link ="), std::string::npos) << "no link, nothing stored";
}

}  // namespace
