/*
 * Checks the property table a class publishes: its order and storage defaults, and reads and
 * writes through the declared accessors and event fields. It also checks which storage defaults
 * Prop accepts at compile time, and finding and creating registered classes by name. TSample
 * publishes one property of each kind, and the tests reach it only through its TClassInfo.
 */
#include <gtest/gtest.h>

#include "core/ClassRegistry.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "core/Strings.h"

namespace {

enum TShade { shLight, shDark };

}  // namespace

// Pairs each identifier with its value, which is what lets the Shade property's type turn names
// into values and back through IdentOf and ValueOf.
PUBLISH_ENUM(TShade, {"shLight", shLight}, {"shDark", shDark})

namespace {

// A small component with one property of each kind, as a control declares them.
class TSample : public TComponent {
  DECLARE_CLASS(TSample)
 public:
  explicit TSample(TComponent* owner) : TComponent(owner) {}
  void SetCount(std::int32_t v) {
    FCount = v;
    ++SetCalls;
  }
  void SetShade(TShade v) { FShade = v; }
  void SetCaption(const std::string& v) { FCaption = v; }
  void SetVisible(bool v) { FVisible = v; }
  TStrings* Lines() const { return FLines.get(); }
  // Counts SetCount calls, so a test can tell that SetOrd went through the setter rather than
  // writing FCount directly.
  int SetCalls = 0;
  TNotifyEvent OnChange;

 private:
  // Starts at 7 while the published storage default is 0, so the default describes storage only
  // and not the field's initial value.
  std::int32_t FCount = 7;
  TShade FShade = shDark;
  std::string FCaption;
  bool FVisible = true;
  // Owned by the sample and published through the Lines getter alone, so the table hands out the
  // pointer but can never replace it.
  std::unique_ptr<TStrings> FLines = std::make_unique<TStrings>();
};

// Each Prop names the field to read and the setter to write, and its optional second argument is
// the storage default. Lines has only a getter, so it is read-only. EventProp names a field that
// is both read and assigned.
PUBLISH_CLASS(TSample, TComponent,
              PROPERTIES(Prop<&Self::FCount, &Self::SetCount>("Count", 0),
                         Prop<&Self::FShade, &Self::SetShade>("Shade", shDark),
                         Prop<&Self::FCaption, &Self::SetCaption>("Caption"),
                         Prop<&Self::FVisible, &Self::SetVisible>("Visible", true),
                         Prop<&Self::Lines>("Lines"), EventProp<&Self::OnChange>("OnChange")))
REGISTER_CLASS(TSample)

struct PropRow {
  const char* name;
  TTypeKind kind;
  // Empty where no default is published. An enumeration default is held as its ordinal, and a
  // Boolean true as 1.
  std::optional<std::int64_t> storageDefault;
};

TEST(PropertyTable, ListsInheritedPropertiesFirstInPublishedOrderWithDefaults) {
  const PropRow rows[] = {
      {"Name", TTypeKind::tkString, std::nullopt},
      {"Tag", TTypeKind::tkInteger, 0},
      {"Count", TTypeKind::tkInteger, 0},
      {"Shade", TTypeKind::tkEnumeration, shDark},
      {"Caption", TTypeKind::tkString, std::nullopt},
      {"Visible", TTypeKind::tkBoolean, 1},
      {"Lines", TTypeKind::tkClass, std::nullopt},
      {"OnChange", TTypeKind::tkMethod, std::nullopt},
  };
  // Inherited properties come first, Name then Tag from TComponent, followed by TSample's in the
  // order PROPERTIES lists them.
  const auto& props = TSample::ClassInfo().Properties();
  ASSERT_EQ(props.size(), std::size(rows));
  for (std::size_t i = 0; i < props.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_STREQ(props[i]->Name, rows[i].name);
    EXPECT_EQ(props[i]->Kind(), rows[i].kind);
    EXPECT_EQ(props[i]->Default, rows[i].storageDefault);
  }
}

TEST(PropertyTable, ReadsAndWritesThroughTheDeclaredAccessors) {
  TSample s(nullptr);
  const TClassInfo& cls = s.ClassType();
  const TPropInfo* count = cls.FindProperty("count");  // names compare without case
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->GetOrd(&s), 7);
  count->SetOrd(&s, -5);
  EXPECT_EQ(count->GetOrd(&s), -5);
  EXPECT_EQ(s.SetCalls, 1) << "a property is set through its setter";

  cls.FindProperty("Caption")->SetStr(&s, "이게 필요해서");
  EXPECT_EQ(cls.FindProperty("Caption")->GetStr(&s), "이게 필요해서");

  const TPropInfo* shade = cls.FindProperty("Shade");
  EXPECT_STREQ(shade->Type->IdentOf(shLight), "shLight");
  // ValueOf also ignores case, and it gives an empty optional for an identifier the enumeration
  // lacks.
  EXPECT_EQ(shade->Type->ValueOf("SHDARK"), shDark);
  EXPECT_EQ(shade->Type->ValueOf("shMedium"), std::nullopt);

  const TPropInfo* lines = cls.FindProperty("Lines");
  EXPECT_EQ(lines->GetObj(&s), s.Lines());
  EXPECT_FALSE(lines->IsWritable()) << "a nested object without setter is only read";
}

TEST(PropertyTable, AnEventFieldIsReadAndAssignedThroughTheTable) {
  TSample s(nullptr);
  const TPropInfo* onChange = s.ClassType().FindProperty("OnChange");
  ASSERT_NE(onChange, nullptr);
  EXPECT_TRUE(onChange->IsWritable());
  // Nothing has been assigned yet, so the event read back is empty and converts to false.
  EXPECT_FALSE(onChange->GetMethod(&s));
  int calls = 0;
  onChange->SetMethod(&s, TNotifyEvent([&](TObject* sender) { calls += sender == &s; }));
  s.OnChange(&s);
  EXPECT_EQ(calls, 1) << "the table assigned the field itself";
  // The event returned is called directly, which runs the lambda that SetMethod stored in the
  // field.
  onChange->GetMethod (&s)(&s);
  EXPECT_EQ(calls, 2) << "the table reads the field that was assigned";
  onChange->SetMethod(&s, TNotifyEvent());
  EXPECT_FALSE(s.OnChange);
}

// A class whose fields a storage-default check can name from outside.
struct TDefaultTarget : TObject {
  enum TOther { otOne };
  std::int32_t FInteger = 0;
  std::int16_t FSmall = 0;
  bool FFlag = false;
  TShade FShade = shLight;
  TSet<TShade> FShades;
};

// Whether Prop compiles with a storage default of type D for the property read from Field.
template <auto Field, class D>
constexpr bool kTakesDefault = requires(D d) {
  // True only when this call is well-formed, so a rejected default type shows up as false instead
  // of stopping the build.
  Prop<Field>("P", d);
};

TEST(PropertyTable, AStorageDefaultOfAnotherKindThanItsPropertyDoesNotCompile) {
  using T = TDefaultTarget;
  struct Row {
    const char* what;
    bool compiles;
    bool expected;
  };
  const Row rows[] = {
      {"int for Integer", kTakesDefault<&T::FInteger, int>, true},
      {"int64 for Integer (its value is checked)", kTakesDefault<&T::FInteger, std::int64_t>, true},
      {"int for SmallInt (its value is checked)", kTakesDefault<&T::FSmall, int>, true},
      {"bool for Integer", kTakesDefault<&T::FInteger, bool>, false},
      {"enumeration for Integer", kTakesDefault<&T::FInteger, TShade>, false},
      {"bool for Boolean", kTakesDefault<&T::FFlag, bool>, true},
      {"int for Boolean", kTakesDefault<&T::FFlag, int>, false},
      {"own enumeration", kTakesDefault<&T::FShade, TShade>, true},
      {"int for enumeration", kTakesDefault<&T::FShade, int>, false},
      {"another enumeration", kTakesDefault<&T::FShade, T::TOther>, false},
      {"own set", kTakesDefault<&T::FShades, TSet<TShade>>, true},
      {"int for set", kTakesDefault<&T::FShades, int>, false},
      {"string literal for Integer", kTakesDefault<&T::FInteger, const char*>, false},
  };
  // Each compiles value was settled at compile time, and this loop only reports the rows that
  // disagree.
  for (const Row& r : rows) EXPECT_EQ(r.compiles, r.expected) << r.what;
  // An integer that does not fit its property is no constant expression, so the table would not
  // compile either; that one is a hard error and has no trait to ask:
  //   Prop<&T::FSmall>("P", 70000)
}

TEST(PropertyTable, UnknownNamesGiveClearAnswers) {
  EXPECT_EQ(TSample::ClassInfo().FindProperty("Colour"), nullptr);
  EXPECT_EQ(GetClass("TNoSuchThing"), nullptr);
  try {
    FindClass("TNoSuchThing");
    FAIL() << "no exception";
  } catch (const EClassNotFound& e) {
    EXPECT_EQ(e.Message(), "Class TNoSuchThing not found");
  }
}

TEST(ClassRegistry, CreatesARegisteredComponentByNameWithItsOwner) {
  TComponent owner(nullptr);
  // Class names also compare without case, so "tsample" finds the class that REGISTER_CLASS
  // registered.
  const TClassInfo& cls = FindClass("tsample");
  ASSERT_NE(cls.Creator(), nullptr);
  // The creator takes the owner, so the new component is owned by owner and is destroyed along
  // with it when the test ends.
  TComponent* made = cls.Creator()(&owner);
  EXPECT_EQ(made->ClassName(), "TSample");
  EXPECT_EQ(made->Owner(), &owner);
  EXPECT_TRUE(made->InheritsFrom(TComponent::ClassInfo()));
  EXPECT_EQ(TComponent::ClassInfo().Creator() != nullptr, true);
  EXPECT_EQ(TPersistent::ClassInfo().Creator(), nullptr) << "only components are created by name";
}

}  // namespace
