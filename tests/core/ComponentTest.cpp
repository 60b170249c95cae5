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
