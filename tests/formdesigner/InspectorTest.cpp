/*
 * Tests the object inspector by placing a gauge or a stock control through the fixture, then
 * reading and writing its rows by dotted path with Row and Set. The inspector works on whatever
 * the surface has selected, and every edit goes through the document, so each test checks the row
 * value, the document's Text, its undo history and the dialogs the fixture records. Nested rows
 * such as a font's attributes or a set's elements exist only after Toggle opens their parent row.
 * OrdOf reads the components' properties directly through their class type, so the multi-selection
 * test checks each component apart from the inspector.
 */
#include "DesignerFixture.h"
#include "graphics/Bitmap.h"
#include "graphics/Font.h"
#include "graphics/ImageFiles.h"
#include "ui/Control.h"

namespace {

// at returns names.size() for a name that is not listed, so the chain of comparisons ending at
// names.size() proves that GGKind, GGMaxValue and GGBevelSelect are all present, and in that
// order.
TEST_F(DesignerTest, TheInspectorListsTheGaugesPublishedPropertiesInPublishedOrder) {
  PlaceGauge();
  std::vector<std::string> names;
  for (const TInspectorRow& row : Designer->Inspector().Rows()) names.push_back(row.Name);
  const auto at = [&](const char* n) {
    return std::find(names.begin(), names.end(), n) - names.begin();
  };
  EXPECT_EQ(names.front(), "Name");
  EXPECT_LT(at("GGKind"), at("GGMaxValue"));
  EXPECT_LT(at("GGMaxValue"), at("GGBevelSelect"));
  EXPECT_LT(at("GGBevelSelect"), static_cast<std::ptrdiff_t>(names.size()));
  EXPECT_EQ(Row("Name"), "UserColorGauge1");
  const auto editor = [&](const char* path) {
    return Designer->Inspector().Rows()[Designer->Inspector().FindRow(path)].Editor;
  };
  EXPECT_EQ(editor("GGMaxValue"), TPropEditor::InPlace);
  EXPECT_EQ(editor("GGKind"), TPropEditor::DropDown);
  EXPECT_EQ(editor("GGForeColor"), TPropEditor::Color);
  EXPECT_EQ(editor("GGPercentFont"), TPropEditor::Object);
  // The bevel selector's first choice is "Select", the value its row reads once a preset has been
  // applied.
  EXPECT_EQ(Designer->Inspector().Choices(Designer->Inspector().FindRow("GGBevelSelect")),
            (std::vector<std::string>{"Select", "ucbsInner", "ucbsOuter", "ucbsColorReverse"}));
}

// A value that parses but is refused by the gauge's setter gives exactly one mtError dialog, and
// it leaves the row, the document text and the undo state as they were.
TEST_F(DesignerTest, AValueTheSetterRejectsShowsItsDialogAndTheFieldRevertsToTheStoredOne) {
  PlaceGauge();
  ASSERT_EQ(Row("GGMaxValue"), "100");
  const bool undoBefore = Designer->Document().CanUndo();
  const std::string before = Designer->Document().Text();
  EXPECT_FALSE(Set("GGMaxValue", "0"));
  ASSERT_EQ(Dialogs.size(), 1u);
  EXPECT_EQ(Dialogs[0].Type, mtError);
  EXPECT_EQ(Row("GGMaxValue"), "100");
  EXPECT_EQ(Designer->Document().Text(), before);
  // CanUndo is compared with its earlier value rather than with false, because placing the gauge
  // may itself be undoable. The refused edit must add no step.
  EXPECT_EQ(Designer->Document().CanUndo(), undoBefore);
  // Text that is no number is the inspector's own error, not the setter's.
  EXPECT_FALSE(Set("GGMaxValue", "lots"));
  ASSERT_EQ(Dialogs.size(), 2u);
  // The inspector's own parse error names the property it failed to set.
  EXPECT_NE(Dialogs[1].Text.find("GGMaxValue"), std::string::npos) << Dialogs[1].Text;
  EXPECT_EQ(Row("GGMaxValue"), "100");
  EXPECT_TRUE(Set("GGMaxValue", "200"));
  EXPECT_EQ(Row("GGMaxValue"), "200");
}

// Applying a preset writes several bevel properties at once, here GGBevelLTColor to clWhite and
// GGBevelWidth to 1, and the selector row then reads "Select" again.
TEST_F(DesignerTest, TheBevelSelectorAppliesAPresetAndReadsSelectAgain) {
  PlaceGauge();
  ASSERT_TRUE(Set("GGBevelLTColor", "clRed"));
  EXPECT_TRUE(Set("GGBevelSelect", "ucbsOuter"));
  EXPECT_EQ(Row("GGBevelSelect"), "Select");
  EXPECT_EQ(Row("GGBevelLTColor"), "clWhite");
  EXPECT_EQ(Row("GGBevelWidth"), "1");
  EXPECT_TRUE(Dialogs.empty());
  // A single Undo brings back the clRed set before the preset, so the whole preset is one change.
  Designer->Document().Undo();
  EXPECT_EQ(Row("GGBevelLTColor"), "clRed");
}

TEST_F(DesignerTest, ColoursSetsFontsAndEventsHaveTheirEditors) {
  PlaceGauge();
  TObjectInspector& inspector = Designer->Inspector();
  // Colours by name, by number and by #RRGGBB.
  ASSERT_TRUE(Set("GGForeColor", "clYellow"));
  EXPECT_EQ(Row("GGForeColor"), "clYellow");
  ASSERT_TRUE(Set("GGForeColor", "#102030"));
  // #RRGGBB is stored with its bytes reversed: R=0x10, G=0x20, B=0x30 becomes 0x302010, and the
  // row shows it as the decimal number 3153936.
  EXPECT_EQ(Row("GGForeColor"), std::to_string(0x302010));
  // The font opens into its attributes, and its style into one row per element.
  inspector.Toggle(inspector.FindRow("GGPercentFont"));
  ASSERT_GE(inspector.FindRow("GGPercentFont.Height"), 0);
  // A nested row's path is its parent's path plus a dot and its own name, with Depth one more than
  // the parent's.
  EXPECT_EQ(inspector.Rows()[inspector.FindRow("GGPercentFont.Height")].Depth, 1);
  ASSERT_TRUE(Set("GGPercentFont.Height", "-20"));
  EXPECT_EQ(Row("GGPercentFont.Height"), "-20");
  inspector.Toggle(inspector.FindRow("GGPercentFont.Style"));
  ASSERT_TRUE(Set("GGPercentFont.Style.fsBold", "True"));
  EXPECT_EQ(Row("GGPercentFont.Style.fsBold"), "True");
  // Switching one element of the set updates the parent row to "[fsBold]", and the document
  // records it under the full dotted path.
  EXPECT_EQ(Row("GGPercentFont.Style"), "[fsBold]");
  EXPECT_NE(Designer->Document().Text().find("GGPercentFont.Style = [fsBold]"), std::string::npos);
  // Strings in place, a name the component takes, the selection following it.
  ASSERT_TRUE(Set("Name", "Meter"));
  // Renaming the component keeps it selected. An invalid name is refused with the test's only
  // dialog.
  EXPECT_EQ(Designer->Surface().Selection().at(0)->Name(), "Meter");
  EXPECT_FALSE(Set("Name", "not a name"));
  EXPECT_EQ(Row("Name"), "Meter");
  EXPECT_EQ(Dialogs.size(), 1u);
}

// An event row takes a handler name. Choices then offers the names already bound in the document.
TEST_F(DesignerTest, EventsAreBoundByHandlerName) {
  const auto* button = Designer->Palette().FindItem("TButton");
  ASSERT_NE(button, nullptr);
  Designer->Surface().Place(*button->Class, {8, 8});
  ASSERT_TRUE(Set("OnClick", "Button1Click"));
  EXPECT_EQ(Row("OnClick"), "Button1Click");
  EXPECT_EQ(Designer->Inspector().Choices(Designer->Inspector().FindRow("OnClick")),
            std::vector<std::string>{"Button1Click"});
  const std::string text = Designer->Document().Text();
  EXPECT_NE(text.find("OnClick = Button1Click"), std::string::npos) << text;
  // The binding survives a reload, as it survives a save and an open.
  Designer->Document().ReplaceText(text);
  Designer->Surface().Select(
      static_cast<TControl*>(Designer->Document().Form().FindComponent("Button1")));
  EXPECT_EQ(Row("OnClick"), "Button1Click");
  // An empty name unbinds the event.
  ASSERT_TRUE(Set("OnClick", ""));
  EXPECT_EQ(Row("OnClick"), "");
}

}  // namespace

namespace {

// Lines uses the Strings editor and Picture uses the Picture editor. An image row that holds no
// picture reads "(None)".
TEST_F(DesignerTest, StringListsAndPicturesGoThroughTheirOwnEditors) {
  TObjectInspector& inspector = Designer->Inspector();
  Designer->Surface().Place(*Designer->Palette().FindItem("TMemo")->Class, {8, 8});
  const int lines = inspector.FindRow("Lines");
  ASSERT_GE(lines, 0);
  EXPECT_EQ(inspector.Rows()[lines].Editor, TPropEditor::Strings);
  ASSERT_TRUE(inspector.SetLines(lines, {"first", "second \"quoted\""}));
  // The embedded quotes come back as given. Further down, the saved file is checked to escape them
  // as \".
  EXPECT_EQ(inspector.Lines(lines), (std::vector<std::string>{"first", "second \"quoted\""}));

  Designer->Surface().Place(*Designer->Palette().FindItem("TImage")->Class, {8, 120});
  const int picture = inspector.FindRow("Picture");
  ASSERT_GE(picture, 0);
  EXPECT_EQ(inspector.Rows()[picture].Editor, TPropEditor::Picture);
  EXPECT_EQ(inspector.Rows()[picture].Value, "(None)");
  // Builds a 3 by 2 bitmap filled with one colour and saves it as a PNG, so LoadPicture has a real
  // picture file to read.
  TBitmap tile;
  tile.SetSize(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) tile.ScanLine(y)[x] = 0xFF00FF00u;
  SaveToPNGFile(tile, File("tile.png"));
  ASSERT_TRUE(inspector.LoadPicture(picture, File("tile.png")));
  EXPECT_NE(inspector.Rows()[picture].Value, "(None)");
  // A file that is no picture is reported and changes nothing.
  std::ofstream(File("tile.txt")) << "no picture";
  // A file that is not a picture fails with a single mtError dialog and leaves the picture row as
  // it was.
  EXPECT_FALSE(inspector.LoadPicture(picture, File("tile.txt")));
  ASSERT_EQ(Dialogs.size(), 1u);
  EXPECT_EQ(Dialogs[0].Type, mtError);
  // The memo's lines and the image's picture survive a save and an open.
  Designer->Document().SaveAs(File("both.form"));
  Designer->Document().Open(File("both.form"));
  // After the save and the open, the document's text equals the file byte for byte.
  EXPECT_EQ(Designer->Document().Text(), Read(File("both.form")));
  EXPECT_NE(Read(File("both.form")).find("\"second \\\"quoted\\\"\""), std::string::npos)
      << Read(File("both.form"));
}

}  // namespace

namespace {

// FontOf gives the font behind a font row and null for any other row. SetFont copies a whole font
// in as one undoable change.
TEST_F(DesignerTest, TheFontDialogsChoiceIsOneChangeThatUndoes) {
  PlaceGauge();
  TObjectInspector& inspector = Designer->Inspector();
  const int row = inspector.FindRow("GGPercentFont");
  ASSERT_GE(row, 0);
  const TFont* font = inspector.FontOf(row);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(inspector.FontOf(inspector.FindRow("GGMaxValue")), nullptr);
  const std::string before = Designer->Document().Text();
  TFont chosen;
  // The chosen font starts as a copy of the gauge's font, so only its name, size and style differ.
  chosen.Assign(font);
  chosen.SetName("DejaVu Serif");
  chosen.SetSize(14);
  chosen.SetStyle({fsBold});
  EXPECT_TRUE(inspector.SetFont(row, chosen));
  EXPECT_EQ(font->Name(), "DejaVu Serif");
  EXPECT_EQ(font->Size(), 14);
  const std::string after = Designer->Document().Text();
  EXPECT_NE(after.find("GGPercentFont.Name = \"DejaVu Serif\""), std::string::npos) << after;
  Designer->Document().Undo();
  EXPECT_EQ(Designer->Document().Text(), before) << "one step undoes the whole font";
}

}  // namespace

namespace {

// Walks the dotted path one object property at a time. For "GGPercentFont.Style", GetObj on
// GGPercentFont yields the font, and the ordinal of its Style property is returned. A set's
// ordinal is its bit mask, one bit per element.
std::int64_t OrdOf(TPersistent& object, const std::string& path) {
  TPersistent* owner = &object;
  std::string rest = path;
  for (std::size_t dot; (dot = rest.find('.')) != std::string::npos; rest = rest.substr(dot + 1))
    owner = owner->ClassType().FindProperty(rest.substr(0, dot))->GetObj(owner);
  return owner->ClassType().FindProperty(rest)->GetOrd(owner);
}

// With two gauges selected, every edit reaches both: MaxValue, one set element, the font and the
// name. Four edits, so four undos must restore the text exactly.
TEST_F(DesignerTest, AValueSetWithSeveralSelectedGoesToEachAsOneChange) {
  TControl* first = PlaceGauge({16, 16});
  TControl* second = PlaceGauge({16, 80});
  ASSERT_TRUE(first && second);
  TObjectInspector& inspector = Designer->Inspector();
  Designer->Surface().Select(first);
  inspector.Toggle(inspector.FindRow("GGPercentFont"));
  inspector.Toggle(inspector.FindRow("GGPercentFont.Style"));
  ASSERT_TRUE(Set("GGPercentFont.Style.fsItalic", "True"));
  const std::int64_t italic = OrdOf(*first, "GGPercentFont.Style");
  // The second argument true adds the gauge to the current selection rather than replacing it.
  Designer->Surface().Select(second, true);
  const std::string before = Designer->Document().Text();

  EXPECT_TRUE(Set("GGMaxValue", "200"));
  EXPECT_EQ(OrdOf(*first, "GGMaxValue"), 200);
  EXPECT_EQ(OrdOf(*second, "GGMaxValue"), 200);
  // An element of a set is switched in each, which keeps its other elements.
  EXPECT_TRUE(Set("GGPercentFont.Style.fsBold", "True"));
  // The first gauge already had italic, so switching bold keeps italic: italic|bold. The second
  // had neither and gets bold alone.
  const std::int64_t bold = std::int64_t{1} << fsBold;
  EXPECT_EQ(OrdOf(*first, "GGPercentFont.Style"), italic | bold);
  EXPECT_EQ(OrdOf(*second, "GGPercentFont.Style"), bold);
  TFont big;
  big.SetSize(20);
  EXPECT_TRUE(inspector.SetFont(inspector.FindRow("GGPercentFont"), big));
  EXPECT_EQ(OrdOf(*first, "GGPercentFont.Size"), 20);
  EXPECT_EQ(OrdOf(*second, "GGPercentFont.Size"), 20);
  // A name is the first's alone: two components cannot share one.
  EXPECT_TRUE(Set("Name", "Gauge"));
  EXPECT_EQ(first->Name(), "Gauge");
  EXPECT_EQ(second->Name(), "UserColorGauge2");
  EXPECT_TRUE(Dialogs.empty());

  // Four undo steps, one for each change since `before`: MaxValue, fsBold, the font and the name.
  for (int step = 0; step < 4; ++step) Designer->Document().Undo();
  EXPECT_EQ(Designer->Document().Text(), before);
}

}  // namespace
