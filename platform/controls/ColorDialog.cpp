/*
 * Builds a modal form with a colour grid above an OK and a Cancel button, shows it, and copies the
 * selected swatch into Color only when it closes with mrOk. The form is a local that owns the grid
 * and buttons.
 */
#include "ColorDialog.h"

#include "Button.h"
#include "ColorGrid.h"
#include "ui/Form.h"

PUBLISH_CLASS(TColorDialog, TComponent,
              PROPERTIES(Prop<&Self::Color, &Self::SetColor>("Color", kDefaultColor)))

bool TColorDialog::Execute() {
  TForm form(nullptr);
  form.SetCaption("Colour");
  form.SetPosition(poScreenCenter);
  auto* grid = new TColorGrid(&form);
  grid->SetParent(&form);
  grid->SetBounds(8, 8, grid->Width(), grid->Height());
  grid->SetSelected(TColorGrid::IndexOf(FColor));
  const std::int32_t buttonsTop = grid->Top() + grid->Height() + 8;
  auto* ok = new TButton(&form);
  ok->SetParent(&form);
  ok->SetCaption("OK");
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  // OK ends 75 + 8 pixels short of the grid's right edge, so Cancel, 8 pixels right of OK, ends
  // flush with the grid.
  ok->SetBounds(grid->Left() + grid->Width() - 2 * 75 - 8, buttonsTop, 75, 25);
  auto* cancel = new TButton(&form);
  cancel->SetParent(&form);
  cancel->SetCaption("Cancel");
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  cancel->SetBounds(ok->Left() + 75 + 8, buttonsTop, 75, 25);
  form.SetClientWidth(grid->Left() + grid->Width() + 8);
  form.SetClientHeight(buttonsTop + 25 + 8);
  form.SetActiveControl(grid);
  if (form.ShowModal() != mrOk) return false;
  // OK with no swatch selected still returns true but leaves Color as it was.
  if (grid->Selected() >= 0) FColor = TColorGrid::Swatch(grid->Selected());
  return true;
}
