#include "qtbridge/AreaImage.h"

#include "qtbridge/ColorBridge.h"

namespace {

class StoredCorner : public PictureArea {
 public:
  explicit StoredCorner(const bmp::Bitmap& bitmap) : bitmap_(bitmap) {}
  int Width() const override { return bitmap_.StoredWidth(); }
  int Height() const override { return bitmap_.StoredHeight(); }
  COLORREF ColorAt(int x, int y) const override { return bitmap_.ColorAt(x, y); }

 private:
  const bmp::Bitmap& bitmap_;
};

}  // namespace

QImage ToQImage(const PictureArea& area) {
  if (area.Width() <= 0 || area.Height() <= 0) return {};
  QImage image(area.Width(), area.Height(), QImage::Format_RGB32);
  if (image.isNull()) return image;  // no memory for it
  for (int y = 0; y < area.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < area.Width(); ++x) line[x] = ToQRgb(area.ColorAt(x, y));
  }
  return image;
}

QImage ToQImage(const bmp::Bitmap& bitmap) {
  if (bitmap.Empty()) return {};
  return ToQImage(StoredCorner(bitmap));
}
