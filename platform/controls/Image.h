#pragma once

#include <memory>
#include <string>

#include "ui/GraphicControl.h"

class TBitmap;

// Where an image control of client size client draws a picture of size picture: at the
// top-left corner; or, with stretch, over the whole client area; with proportional, scaled to
// fit the client area with its proportions kept (only ever down, unless stretch lets it grow);
// with center, centred in the client area. An empty picture gets an empty rectangle.
TRect PictureRect(TSize client, TSize picture, bool center, bool stretch, bool proportional);

// A picture without a window: a bitmap of any depth the files give (PNG, or uncompressed BMP
// of 1, 4, 8, 24 or 32 bits, a 16-colour picture included), drawn as PictureRect places it.
// With Transparent the picture's bottom-left pixel gives the colour that shows the parent
// through. The picture is stored in form files as a PNG image.
class TImage : public TGraphicControl {
  DECLARE_CLASS(TImage)
 public:
  static constexpr bool kDefaultCenter = false;
  static constexpr bool kDefaultStretch = false;
  static constexpr bool kDefaultProportional = false;
  static constexpr bool kDefaultTransparent = false;

  explicit TImage(TComponent* owner);
  ~TImage() override;
  void DescribeAccessible(TAccessibleDescription& d) const override;

  // The picture object itself: the form reader loads into it, and a change made through it
  // shows at the next paint (LoadPicture and SetPicture repaint at once).
  TBitmap* Picture() const { return FPicture.get(); }
  void SetPicture(const TBitmap* picture);
  // Loads a PNG or BMP file; a file that cannot be read raises and keeps the old picture.
  void LoadPicture(const std::string& path);

  bool Center() const { return FCenter; }
  void SetCenter(bool v);
  bool Stretch() const { return FStretch; }
  void SetStretch(bool v);
  bool Proportional() const { return FProportional; }
  void SetProportional(bool v);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool v);

 protected:
  void Paint() override;

 private:
  void Changed(bool& field, bool v);

  std::unique_ptr<TBitmap> FPicture;
  bool FCenter = kDefaultCenter;
  bool FStretch = kDefaultStretch;
  bool FProportional = kDefaultProportional;
  bool FTransparent = kDefaultTransparent;
};
