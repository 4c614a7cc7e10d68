#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "ColorRef.h"
#include "PixelSource.h"

namespace bmp {

// A decoded picture: rows from the top down, each pixel a COLORREF.
// A default-constructed Bitmap has no pixels, which is what an empty file loads as.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, std::vector<COLORREF> pixels)
      : width_(width), height_(height), pixels_(std::move(pixels)) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  const std::vector<COLORREF>& Pixels() const { return pixels_; }

  // Like the platform's pixel read: 0xFFFFFFFF for any position outside the picture.
  COLORREF ColorAt(int x, int y) const {
    if (IsOutside(x, y, width_, height_)) return kInvalidColor;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> pixels_;
};

}  // namespace bmp
