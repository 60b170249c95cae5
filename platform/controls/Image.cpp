/*
 * Paints a bitmap in a windowless control. PictureRect works out the destination rectangle from
 * the client size and the Center, Stretch and Proportional flags. Paint then draws the bitmap
 * unscaled in one call, or samples it pixel by pixel when it is scaled or transparent. Each flag
 * setter goes through Changed, which repaints only on a real change, and SetPicture copies the
 * bitmap in and repaints.
 */
#include "Image.h"

#include <algorithm>

#include "graphics/Bitmap.h"
#include "graphics/BmpFiles.h"
#include "graphics/Canvas.h"
#include "ui/InheritedProps.h"

PUBLISH_CLASS(TImage, TGraphicControl,
              PROPERTIES(InheritedProps<Self, ipEnabled, ipVisible>(),
                         Prop<&Self::Center, &Self::SetCenter>("Center", kDefaultCenter),
                         Prop<&Self::Picture>("Picture"),
                         Prop<&Self::Proportional, &Self::SetProportional>("Proportional",
                                                                           kDefaultProportional),
                         Prop<&Self::Stretch, &Self::SetStretch>("Stretch", kDefaultStretch),
                         Prop<&Self::Transparent, &Self::SetTransparent>("Transparent",
                                                                         kDefaultTransparent),
                         EventProp<&Self::OnClick>("OnClick")))

TRect PictureRect(TSize client, TSize picture, bool center, bool stretch, bool proportional) {
  if (picture.cx <= 0 || picture.cy <= 0) return {};
  // Widened to 64 bits so that the cross products below cannot overflow for large sizes.
  std::int64_t w = picture.cx;
  std::int64_t h = picture.cy;
  // A proportional picture that already fits, without stretch, keeps its own size.
  if (proportional && (stretch || w > client.cx || h > client.cy)) {
    // The side that limits the scale fills the client exactly; the other is rounded down.
    if (w * client.cy > h * client.cx) {
      h = h * client.cx / w;
      w = client.cx;
    } else {
      w = w * client.cy / h;
      h = client.cy;
    }
  } else if (stretch) {
    w = client.cx;
    h = client.cy;
  }
  std::int64_t x = 0;
  std::int64_t y = 0;
  if (center) {
    // A picture larger than the client gives negative offsets, which line up its middle with the
    // client's.
    x = (client.cx - w) / 2;
    y = (client.cy - h) / 2;
  }
  return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
          static_cast<std::int32_t>(x + w), static_cast<std::int32_t>(y + h)};
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner), FPicture(std::make_unique<TBitmap>()) {
  // Transparent by the platform's rule for windowless controls: the parent paints behind the
  // parts that the picture does not cover.
  FControlStyle = {csCaptureMouse, csClickEvents};
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() = default;

void TImage::SetPicture(const TBitmap* picture) {
  FPicture->Assign(picture);
  Invalidate();
}

void TImage::LoadPicture(const std::string& path) {
  // Loading into a local means a failed read leaves FPicture as it was.
  TBitmap loaded;
  LoadPictureFromFile(path, loaded);
  SetPicture(&loaded);
}

void TImage::Changed(bool& field, bool v) {
  if (field == v) return;
  field = v;
  Invalidate();
}

void TImage::SetCenter(bool v) { Changed(FCenter, v); }
void TImage::SetStretch(bool v) { Changed(FStretch, v); }
void TImage::SetProportional(bool v) { Changed(FProportional, v); }
void TImage::SetTransparent(bool v) { Changed(FTransparent, v); }

void TImage::Paint() {
  const TBitmap& pic = *FPicture;
  const TRect dest = PictureRect({Width(), Height()}, {pic.Width(), pic.Height()}, FCenter,
                                 FStretch, FProportional);
  if (dest.Width() <= 0 || dest.Height() <= 0) return;
  TCanvas& canvas = *Canvas();
  // Same size and opaque: one direct draw, with no sampling.
  if (!FTransparent && dest.Width() == pic.Width() && dest.Height() == pic.Height()) {
    canvas.Draw(dest.Left, dest.Top, *FPicture);
    return;
  }
  // Scaled or transparent: nearest-neighbour sampling, visiting only the pixels that land in
  // the part of the client area being painted, so that a huge destination, or a huge image of
  // which a window shows a corner, costs no more than the pixels that show.
  const std::uint32_t key = pic.ScanLine(pic.Height() - 1)[0] & 0xFFFFFF;
  const TRect visible = IntersectRect(canvas.ClipRect(), {0, 0, Width(), Height()});
  const std::int32_t x0 = std::max(dest.Left, visible.Left);
  const std::int32_t y0 = std::max(dest.Top, visible.Top);
  const std::int32_t x1 = std::min(dest.Right, visible.Right);
  const std::int32_t y1 = std::min(dest.Bottom, visible.Bottom);
  for (std::int32_t y = y0; y < y1; ++y) {
    // Nearest source row: a destination 200 high from a 50-row picture maps client row dest.Top +
    // 7 to source row 7 * 50 / 200 = 1. Since y and x stay inside dest, the source indexes stay
    // below the picture's size.
    const auto sy =
        static_cast<std::int32_t>(std::int64_t{y - dest.Top} * pic.Height() / dest.Height());
    const std::uint32_t* row = pic.ScanLine(sy);
    for (std::int32_t x = x0; x < x1; ++x) {
      const auto sx =
          static_cast<std::int32_t>(std::int64_t{x - dest.Left} * pic.Width() / dest.Width());
      // Masked to the colour bits like key, so with Transparent a pixel equal to key in those bits
      // is skipped and the parent shows through.
      const std::uint32_t p = row[sx] & 0xFFFFFF;
      if (FTransparent && p == key) continue;
      canvas.SetPixel(x, y,
                      RGB(static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                          static_cast<std::uint8_t>(p)));
    }
  }
}

void TImage::DescribeAccessible(TAccessibleDescription& d) const {
  TGraphicControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::Image;
  d.ImageSize = {FPicture->Width(), FPicture->Height()};
}
