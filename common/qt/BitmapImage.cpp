/*
 * Converts a bitmap pixel by pixel, asking QImage for the start of each line because the image
 * decides how its rows are laid out.
 */
#include "BitmapImage.h"

#include "ColorBridge.h"

QImage ToQImage(const bmp::Bitmap& bitmap) {
  if (bitmap.Empty()) return {};
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  if (image.isNull()) return image;  // no memory for it
  for (int y = 0; y < bitmap.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < bitmap.Width(); ++x) line[x] = ToQRgb(bitmap.ColorAt(x, y));
  }
  return image;
}
