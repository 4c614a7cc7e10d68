#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "common/PixelSource.h"

// A picture of width x height pixels, four bytes each in the order red, green, blue,
// alpha, rows from the top down, alpha not premultiplied: what a browser's decoder
// gives and what Qt's QImage::pixel reads of any picture.
class RgbaPicture : public PictureArea {
 public:
  // Empty when bytes does not hold exactly width x height pixels.
  static std::optional<RgbaPicture> FromBytes(int width, int height,
                                              std::vector<std::uint8_t> bytes);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // The colour without its alpha, as the converters read a picture's pixels.
  COLORREF ColorAt(int x, int y) const override;
  // 0 (transparent) to 255 (opaque); 0 outside the picture.
  std::uint8_t AlphaAt(int x, int y) const;
  // All the bytes, for readers that walk every pixel without a call for each.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  RgbaPicture(int width, int height, std::vector<std::uint8_t> bytes)
      : width_(width), height_(height), bytes_(std::move(bytes)) {}
  std::size_t Offset(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};
