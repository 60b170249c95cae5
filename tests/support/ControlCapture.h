#pragma once

#include <cstring>
#include <memory>

#include "backend/headless/HeadlessBackend.h"
#include "graphics/Bitmap.h"
#include "ui/Control.h"
#include "ui/Form.h"

// A copy of the pixels a control shows: its rectangle of its form's presented window (what the
// headless backend last presented, or the window surface on another backend), clipped to the
// window. An empty bitmap when the control is not showing.
inline std::unique_ptr<TBitmap> CaptureControl(const TControl& control) {
  auto bitmap = std::make_unique<TBitmap>();
  const TForm* form = control.GetParentForm();
  if (!form || !form->WindowId() || !control.Showing()) return bitmap;
  TBackend& backend = CurrentBackend();
  auto* headless = dynamic_cast<THeadlessBackend*>(&backend);
  const TSurface s = headless ? headless->PresentedSurface(form->WindowId())
                              : backend.WindowSurface(form->WindowId());
  const TRect r = control.FormRect();
  bitmap->SetSize(r.Width(), r.Height());
  const TRect part = IntersectRect(r, s.Bounds());
  for (std::int32_t y = part.Top; y < part.Bottom; ++y)
    std::memcpy(bitmap->ScanLine(y - r.Top) + (part.Left - r.Left), s.Row(y) + part.Left,
                sizeof(std::uint32_t) * static_cast<std::size_t>(part.Width()));
  return bitmap;
}
