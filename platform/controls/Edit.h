#pragma once

#include "controls/CustomEdit.h"

// The single-line text field of forms: TCustomEdit with its properties published.
class TEdit : public TCustomEdit {
  DECLARE_CLASS(TEdit)
 public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};
