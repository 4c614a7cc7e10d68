#include "qtbridge/BitmapImage.h"

#include "qtbridge/ColorBridge.h"

QImage ToQImage(const bmp::Bitmap& bitmap) {
  if (bitmap.Empty()) return {};
  QImage image(bitmap.StoredWidth(), bitmap.StoredHeight(), QImage::Format_RGB32);
  if (image.isNull()) return image;  // no memory for it
  for (int y = 0; y < bitmap.StoredHeight(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < bitmap.StoredWidth(); ++x) line[x] = ToQRgb(bitmap.ColorAt(x, y));
  }
  return image;
}
