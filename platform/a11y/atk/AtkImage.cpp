/*
 * Answers ATK's image queries from the control's description. The position comes from the object's
 * component extents, so it uses the same coordinate conversion.
 */
#include "a11y/atk/AtkObjects.h"
#include "ui/Control.h"

// An image's picture size and place; its description is the control's name.
namespace {

TAccessibleDescription Describe(AtkImage* image) {
  TAccessibleDescription d;
  if (TControl* control = ControlOf(ATK_OBJECT(image))) control->DescribeAccessible(d);
  return d;
}

void GetImageSize(AtkImage* image, gint* width, gint* height) {
  const TAccessibleDescription d = Describe(image);
  if (width) *width = d.ImageSize.cx;
  if (height) *height = d.ImageSize.cy;
}

void GetImagePosition(AtkImage* image, gint* x, gint* y, AtkCoordType coords) {
  // The size is not requested here. Width and height come from the image size in the description,
  // not from the control's extents.
  atk_component_get_extents(ATK_COMPONENT(image), x, y, nullptr, nullptr, coords);
}

const gchar* GetImageDescription(AtkImage* image) {
  return atk_object_get_name(ATK_OBJECT(image));
}

}  // namespace

void InitImageInterface(AtkImageIface* iface) {
  iface->get_image_size = GetImageSize;
  iface->get_image_position = GetImagePosition;
  iface->get_image_description = GetImageDescription;
}
