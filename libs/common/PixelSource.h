#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/ColorRef.h"

// True when (x, y) lies outside a picture of width x height pixels; reads there
// answer kInvalidColor, as the platform's pixel read does.
constexpr bool IsOutside(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  return x < 0 || y < 0 || x >= width || y >= height;
}

// A picture as the converters read it: one colour per position.
class PixelSource {
 public:
  virtual ~PixelSource() = default;
  // The colour at column x, row y; kInvalidColor outside the picture. Never fails.
  virtual COLORREF ColorAt(int x, int y) const = 0;
};

// A picture that also tells its size, for readers that walk every pixel.
class PictureArea : public PixelSource {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The Width() colours of row y where the picture keeps them so, else nullptr: readers
  // that walk every pixel then need no call for each.
  virtual const COLORREF* Row(int /*y*/) const { return nullptr; }
};

// Row y's width colours: the area's own where it keeps its rows, else read into spare.
inline const COLORREF* RowColours(const PictureArea& area, int y, int width,
                                  std::vector<COLORREF>& spare) {
  if (const COLORREF* row = area.Row(y)) return row;
  spare.resize(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) spare[static_cast<std::size_t>(x)] = area.ColorAt(x, y);
  return spare.data();
}
