#pragma once

#include <vector>

#include "core/Types.h"

class TForm;
class TControl;
class TDesignSurface;
class TSelectionMark;

// The marks the design surface shows on the designed form: the eight sizing handles of a single
// selected control, the corners of each of several, and the outline of the rubber band or of
// the area a control is being placed over, while it is dragged.
// They are small controls of the form's own window, on top of its components and owned by none
// of them, so they paint with the form and never go into its file.
class TSelectionMarks {
 public:
  explicit TSelectionMarks(TDesignSurface& surface) : FSurface(surface) {}
  ~TSelectionMarks();

  // Places the marks for the surface's selection and band on form.
  void Update(TForm& form);
  // The form the marks were on has gone, and took them with it.
  void FormGone() { FMarks.clear(); }

 private:
  void Mark(TForm& form, std::size_t& used, const TRect& r, bool solid);

  TDesignSurface& FSurface;
  std::vector<TSelectionMark*> FMarks;
};
