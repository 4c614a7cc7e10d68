#pragma once

#include "Bitmap.h"
#include "PixelSource.h"

namespace bmp {

// A decoded picture read as a picture area, so that the converters read a file's
// pixels the way they read any other picture. It refers to the bitmap, which must
// outlive it.
class BitmapArea : public PictureArea {
 public:
  explicit BitmapArea(const Bitmap& bitmap) : bitmap_(bitmap) {}

  int Width() const override { return bitmap_.Width(); }
  int Height() const override { return bitmap_.Height(); }
  COLORREF ColorAt(int x, int y) const override { return bitmap_.ColorAt(x, y); }

 private:
  const Bitmap& bitmap_;
};

}  // namespace bmp
