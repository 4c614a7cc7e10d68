#pragma once

#include <QImage>

#include "common/PixelSource.h"

// A QImage read as a picture area, the way the converters read any picture. It
// refers to the image, which must outlive it.
class ImageArea : public PictureArea {
 public:
  explicit ImageArea(const QImage& image) : image_(image) {}

  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  COLORREF ColorAt(int x, int y) const override;

 private:
  const QImage& image_;
};
