/*
 * Enlarges a picture by arithmetic alone: Make admits only sizes for which the side products and
 * the pixel index hold, and ColorAt relies on that.
 */
#include "EnlargedPicture.h"

#include <limits>

std::optional<EnlargedPicture> EnlargedPicture::Make(int width, int height,
                                                     std::vector<COLORREF> pixels, int scale) {
  constexpr std::int64_t kMostSide = std::numeric_limits<int>::max();
  // The sides are multiplied in 64 bits, since 70000 x 40000 overflows an int. Negative sides are
  // ruled out before the conversion to size_t would wrap them.
  if (width < 0 || height < 0 || scale < 1 || std::int64_t{width} * scale > kMostSide ||
      std::int64_t{height} * scale > kMostSide ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return std::nullopt;
  }
  return EnlargedPicture(width, height, std::move(pixels), scale);
}

COLORREF EnlargedPicture::ColorAt(int x, int y) const {
  if (IsOutside(x, y, Width(), Height())) return kInvalidColor;
  const auto column = static_cast<std::size_t>(x / scale_);
  const auto row = static_cast<std::size_t>(y / scale_);
  return pixels_[row * static_cast<std::size_t>(width_) + column];
}
