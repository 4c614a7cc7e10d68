#pragma once

#include <functional>
#include <utility>

#include "common/PixelSource.h"

// A picture of width x height whose colours come from a function of the position;
// outside it, the invalid colour.
class FakePicture : public PictureArea {
 public:
  FakePicture(int width, int height, std::function<COLORREF(int, int)> colorAt)
      : width_(width), height_(height), colorAt_(std::move(colorAt)) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  COLORREF ColorAt(int x, int y) const override {
    return IsOutside(x, y, width_, height_) ? kInvalidColor : colorAt_(x, y);
  }

 private:
  int width_;
  int height_;
  std::function<COLORREF(int, int)> colorAt_;
};

// A picture of one colour.
inline FakePicture PlainPicture(int width, int height, COLORREF color) {
  return FakePicture(width, height, [color](int, int) { return color; });
}
