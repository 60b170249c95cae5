/*
 * Builds and runs the font box. Execute copies Font into a working font and lays out a family list
 * and combo boxes for size, style and character set around a sample label. It rebuilds the working
 * font from the controls whenever one of them changes. Only OK copies the working font back into
 * Font, so Cancel leaves Font as it was. Underline and other styles survive because only bold and
 * italic are replaced.
 */
#include "FontDialog.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Button.h"
#include "ComboBox.h"
#include "Label.h"
#include "ListBox.h"
#include "graphics/Font.h"
#include "graphics/text/TextEngine.h"
#include "ui/Form.h"

PUBLISH_CLASS(TFontDialog, TComponent, PROPERTIES(Prop<&Self::Font, &Self::SetFont>("Font")))

namespace {

// Pairs each character set the box offers with its shown name; the table's order is the combo
// box's item order, so an item index indexes kCharsets directly.
struct TCharsetName {
  TFontCharset Charset;
  const char* Name;
};
constexpr std::array<TCharsetName, 8> kCharsets{{{ANSI_CHARSET, "Western"},
                                                 {DEFAULT_CHARSET, "Default"},
                                                 {SYMBOL_CHARSET, "Symbol"},
                                                 {SHIFTJIS_CHARSET, "Japanese"},
                                                 {HANGEUL_CHARSET, "Korean"},
                                                 {GB2312_CHARSET, "Chinese (simplified)"},
                                                 {CHINESEBIG5_CHARSET, "Chinese (traditional)"},
                                                 {OEM_CHARSET, "OEM"}}};
// Ordered so that the value 1 in an index means italic and 2 means bold: Bold Italic is 2 + 1 = 3.
constexpr const char* kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};
constexpr const char* kSizes[] = {"8",  "9",  "10", "11", "12", "14", "16",
                                  "18", "20", "24", "28", "36", "48", "72"};
constexpr const char* kSample = "AaBbYyZz 가나다";

}  // namespace

TFontDialog::TFontDialog(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>()) {}
TFontDialog::~TFontDialog() = default;

void TFontDialog::SetFont(const TFont* font) { FFont->Assign(font); }

bool TFontDialog::Execute() {
  TFont chosen;
  // The dialog edits this copy, and FFont is changed only after OK.
  chosen.Assign(FFont.get());
  TForm form(nullptr);
  form.SetCaption("Font");
  form.SetPosition(poScreenCenter);
  const auto add = [&form](auto* control, const char* name, int l, int t, int w, int h) {
    control->SetParent(&form);
    control->SetName(name);
    control->SetBounds(l, t, w, h);
    return control;
  };
  const auto label = [&form](const char* caption, int l, int t, TWinControl* focus) {
    auto* c = new TLabel(&form);
    c->SetParent(&form);
    c->SetCaption(caption);
    c->SetBounds(l, t, 120, 13);
    c->SetFocusControl(focus);
  };
  auto* families = add(new TListBox(&form), "FamilyList", 8, 24, 200, 160);
  auto* size = add(new TComboBox(&form), "SizeCombo", 216, 24, 64, 21);
  auto* style = add(new TComboBox(&form), "StyleCombo", 288, 24, 112, 21);
  auto* charset = add(new TComboBox(&form), "CharsetCombo", 216, 72, 184, 21);
  label("&Font:", 8, 8, families);
  label("&Size:", 216, 8, size);
  label("St&yle:", 288, 8, style);
  label("&Character set:", 216, 56, charset);
  auto* sample = add(new TLabel(&form), "Sample", 216, 104, 184, 80);
  sample->SetCaption(kSample);

  std::vector<std::string> names = TextEngine::FamilyNames();
  // The font's own name stays a choice even when it is an alias no face is called by.
  if (std::find(names.begin(), names.end(), chosen.Name()) == names.end()) {
    names.push_back(chosen.Name());
    std::sort(names.begin(), names.end());
  }
  families->Items()->SetItems(names);
  families->SetItemIndex(families->Items()->IndexOf(chosen.Name()));
  for (const char* s : kSizes) size->Items()->Add(s);
  size->SetText(std::to_string(chosen.Size()));
  style->SetStyle(csDropDownList);
  for (const char* s : kStyles) style->Items()->Add(s);
  const TFontStyles st = chosen.Style();
  style->SetItemIndex((st.Contains(fsBold) ? 2 : 0) + (st.Contains(fsItalic) ? 1 : 0));
  charset->SetStyle(csDropDownList);
  for (const TCharsetName& c : kCharsets) charset->Items()->Add(c.Name);
  // A character set not in kCharsets selects no item, and update then leaves the font's character
  // set as it was.
  for (std::size_t i = 0; i < kCharsets.size(); ++i)
    if (kCharsets[i].Charset == chosen.Charset()) charset->SetItemIndex(static_cast<int>(i));

  // Every change shows in the sample at once.
  const auto update = [&] {
    // With no family selected, the name stays as it was.
    if (families->ItemIndex() >= 0) chosen.SetName(families->Items()->Strings(families->ItemIndex()));
    const std::string points = size->Text();
    // A size is taken only as one to three digits above zero, so "0", "1000" or "12pt" while
    // typing keeps the last good size.
    if (!points.empty() && points.size() < 4 &&
        points.find_first_not_of("0123456789") == std::string::npos && std::stoi(points) > 0)
      chosen.SetSize(std::stoi(points));
    TFontStyles s = chosen.Style() - TFontStyles{fsBold, fsItalic};
    // No style item selected counts as Regular.
    const int pick = std::max(style->ItemIndex(), 0);
    if (pick & 2) s.Include(fsBold);
    if (pick & 1) s.Include(fsItalic);
    chosen.SetStyle(s);
    if (charset->ItemIndex() >= 0)
      chosen.SetCharset(kCharsets[static_cast<std::size_t>(charset->ItemIndex())].Charset);
    sample->SetFont(&chosen);
  };
  // The handlers hold Execute's locals by reference, so they rely on the form and its controls not
  // outliving this call.
  families->OnClick = TNotifyEvent([&](TObject*) { update(); });
  size->OnChange = TNotifyEvent([&](TObject*) { update(); });
  style->OnChange = TNotifyEvent([&](TObject*) { update(); });
  charset->OnChange = TNotifyEvent([&](TObject*) { update(); });
  // Runs once so the sample shows the starting font before any change.
  update();

  auto* ok = add(new TButton(&form), "OkButton", 244, 192, 75, 25);
  ok->SetCaption("OK");
  // Default and Cancel tie Enter and Escape to these buttons' modal results.
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  auto* cancel = add(new TButton(&form), "CancelButton", 325, 192, 75, 25);
  cancel->SetCaption("Cancel");
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  form.SetClientWidth(408);
  form.SetClientHeight(225);
  form.SetActiveControl(families);
  if (form.ShowModal() != mrOk) return false;
  // Reads the controls once more, so the accepted font is built from what they show as the box
  // closes.
  update();
  FFont->Assign(&chosen);
  return true;
}
