#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <variant>
#include <vector>

#include "Bitmap.h"
#include "BmpError.h"

// One picture read for the row-mask encoder. A file that begins with "BM", and any
// file that no Qt image reader takes, goes through the project's BMP reader as in
// maskcraft, so it gives maskcraft's lines or maskcraft's error; other formats (PNG,
// GIF, JPEG, ...) go through Qt's image readers.
class MaskPicture {
 public:
  [[nodiscard]] static std::variant<MaskPicture, bmp::Error> Read(const QString& path);

  // The encoder's 34 lines for the picture's top-left 32 x 32 pixels.
  std::vector<std::string> RowMasks() const;

 private:
  explicit MaskPicture(std::variant<bmp::Bitmap, QImage> pixels) : pixels_(std::move(pixels)) {}

  std::variant<bmp::Bitmap, QImage> pixels_;
};
