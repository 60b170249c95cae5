#include <gtest/gtest.h>

#include "core/Component.h"
#include "core/Exceptions.h"
#include "core/Strings.h"

namespace {

// Records its own destruction, to show the owner's order.
class TProbe : public TComponent {
 public:
  TProbe(TComponent* owner, std::vector<std::string>* log) : TComponent(owner), FLog(log) {}
  ~TProbe() override { FLog->push_back(Name()); }

 private:
  std::vector<std::string>* FLog;
};

TEST(Component, OwnerDestroysWhatItOwnsNewestFirst) {
  std::vector<std::string> log;
  auto* owner = new TComponent(nullptr);
  (new TProbe(owner, &log))->SetName("First");
  (new TProbe(owner, &log))->SetName("Second");
  auto* early = new TProbe(owner, &log);
  early->SetName("Early");
  delete early;  // leaves its owner's list
  EXPECT_EQ(owner->ComponentCount(), 2);
  delete owner;
  EXPECT_EQ(log, (std::vector<std::string>{"Early", "Second", "First"}));
}

TEST(Component, NamesAreIdentifiersUniqueWithinTheOwner) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("Button1");
  EXPECT_EQ(owner.FindComponent("BUTTON1"), a);
  EXPECT_EQ(owner.FindComponent("Button2"), nullptr);

  struct Row {
    const char* name;
    const char* message;
  };
  const Row bad[] = {
      {"button1", "A component named button1 already exists"},
      {"1Button", "'1Button' is not a valid component name"},
      {"my button", "'my button' is not a valid component name"},
      {"버튼", "'버튼' is not a valid component name"},
  };
  for (const Row& r : bad) {
    SCOPED_TRACE(r.name);
    try {
      b->SetName(r.name);
      ADD_FAILURE() << "accepted";
    } catch (const EComponentError& e) {
      EXPECT_EQ(e.Message(), r.message);
    }
    EXPECT_EQ(b->Name(), "");
  }
  a->SetName("button1");  // renaming itself in another case is fine
  EXPECT_EQ(a->Name(), "button1");
}

// The owner finds a component by an index of names; each way a name arrives or goes must keep
// that index right, or a stale entry would find a component that is gone or block a free name.
TEST(Component, TheNameIndexFollowsRenameRemovalDestructionAndMoves) {
  TComponent owner(nullptr);
  TComponent other(nullptr);
  auto* a = new TComponent(&owner);
  a->SetName("Alpha");
  a->SetName("ALPHA");  // a change of case only keeps it findable
  EXPECT_EQ(owner.FindComponent("alpha"), a);
  a->SetName("Beta");
  EXPECT_EQ(owner.FindComponent("Alpha"), nullptr);
  EXPECT_EQ(owner.FindComponent("beta"), a);

  auto* b = new TComponent(&owner);
  EXPECT_THROW(b->SetName("BETA"), EComponentError);
  EXPECT_EQ(owner.FindComponent("Beta"), a);  // the refused name did not take a's place
  b->SetName("Alpha");                        // a's old name is free again
  EXPECT_EQ(owner.FindComponent("ALPHA"), b);

  // Moving a to another owner takes its name along and frees it here.
  other.InsertComponent(a);
  EXPECT_EQ(owner.FindComponent("Beta"), nullptr);
  EXPECT_EQ(other.FindComponent("beta"), a);
  // An owner refuses a component whose name it already has, and the component stays where it was.
  auto* clash = new TComponent(&other);
  clash->SetName("Alpha");
  EXPECT_THROW(owner.InsertComponent(clash), EComponentError);
  EXPECT_EQ(clash->Owner(), &other);
  EXPECT_EQ(other.FindComponent("alpha"), clash);

  delete b;
  EXPECT_EQ(owner.FindComponent("Alpha"), nullptr);
  (new TComponent(&owner))->SetName("Alpha");  // a destroyed component's name is free
  a->SetName("");
  EXPECT_EQ(other.FindComponent("Beta"), nullptr);
}

// Error messages quote a name shortened, whatever its length.
TEST(Component, AnOverlongNameIsQuotedShortened) {
  TComponent owner(nullptr);
  const std::string longName = "A" + std::string(100000, 'b') + " c";
  try {
    (new TComponent(&owner))->SetName(longName);
    ADD_FAILURE() << "accepted";
  } catch (const EComponentError& e) {
    EXPECT_LT(e.Message().size(), 120u);
    EXPECT_NE(e.Message().find("'Abbb"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("...' is not a valid component name"), std::string::npos)
        << e.Message();
  }
}

TEST(Persistent, AssigningNullRaisesTheConversionError) {
  TStrings list;
  list.Add("kept");
  EXPECT_THROW(list.Assign(nullptr), EConvertError);
  EXPECT_EQ(list.Count(), 1);
  TComponent c(nullptr);
  EXPECT_THROW(list.Assign(&c), EConvertError);
}

TEST(Strings, TextSplitsAtEveryKindOfLineBreakAndKeepsEmptyLines) {
  TStrings list;
  list.SetText("one\r\n\ntwo\rthree");
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"one", "", "two", "three"}));
  EXPECT_EQ(list.Text(), "one\n\ntwo\nthree\n");
}

}  // namespace
