#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/PixelSource.h"

// The picture show draws, each pixel a scale x scale square, without smoothing; the
// enlarged picture is never held, each pixel is read from the one it enlarges.
class EnlargedPicture : public PictureArea {
 public:
  // pixels holds width x height colours, row after row from the top. None when the
  // enlarged picture's side would not fit an int.
  static std::optional<EnlargedPicture> Make(int width, int height, std::vector<COLORREF> pixels,
                                             int scale);

  int Width() const override { return width_ * scale_; }
  int Height() const override { return height_ * scale_; }
  COLORREF ColorAt(int x, int y) const override;

 private:
  EnlargedPicture(int width, int height, std::vector<COLORREF> pixels, int scale)
      : width_(width), height_(height), scale_(scale), pixels_(std::move(pixels)) {}

  int width_;
  int height_;
  int scale_;
  std::vector<COLORREF> pixels_;
};
