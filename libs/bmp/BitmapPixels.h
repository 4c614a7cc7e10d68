#pragma once

#include "bmp/Bitmap.h"
#include "common/PixelSource.h"

namespace bmp {

// A decoded picture read as a pixel source, so that the converters read a file's
// pixels the way they read any other picture. It refers to the bitmap, which must
// outlive it.
class BitmapPixels : public PixelSource {
 public:
  explicit BitmapPixels(const Bitmap& bitmap) : bitmap_(bitmap) {}

  COLORREF ColorAt(int x, int y) const override { return bitmap_.ColorAt(x, y); }

 private:
  const Bitmap& bitmap_;
};

}  // namespace bmp
