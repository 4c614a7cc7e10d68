#include "qt_decoder/QtPictureDecoder.h"

#include <QImage>
#include <QImageReader>
#include <QRect>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ByteSourceDevice.h"
#include "decode/DecodePicture.h"

namespace {

// Each pixel as QImage::pixel reads it, whatever the format Qt decoded to: the colour
// not premultiplied, alpha beside it. The formats PNG and JPEG pictures mostly decode to
// hold those values as they are, and are read a row at a time, which takes a fraction of
// the time of a call a pixel; the others go through QImage::pixel.
RgbaPicture ToRgba(const QImage& image) {
  const auto width = static_cast<std::size_t>(image.width());
  std::vector<std::uint8_t> bytes(width * static_cast<std::size_t>(image.height()) * 4u);
  const bool direct =
      image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32;
  // Format_RGB32 leaves the top byte undefined, where QImage::pixel reads it as opaque.
  const QRgb opaque = image.format() == QImage::Format_RGB32 ? 0xFF000000u : 0u;
  std::uint8_t* out = bytes.data();
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (std::size_t x = 0; x < width; ++x) {
      const QRgb pixel = direct ? row[x] | opaque : image.pixel(static_cast<int>(x), y);
      *out++ = static_cast<std::uint8_t>(qRed(pixel));
      *out++ = static_cast<std::uint8_t>(qGreen(pixel));
      *out++ = static_cast<std::uint8_t>(qBlue(pixel));
      *out++ = static_cast<std::uint8_t>(qAlpha(pixel));
    }
  }
  return *RgbaPicture::FromBytes(image.width(), image.height(), std::move(bytes));
}

}  // namespace

std::optional<OtherFormatDecoder::Size> QtPictureDecoder::PictureSize(bmp::ByteSource& file) const {
  ByteSourceDevice device(file);
  QImageReader reader(&device);
  const QSize size = reader.size();
  if (!size.isValid()) return std::nullopt;
  return Size{size.width(), size.height()};
}

std::variant<RgbaPicture, std::string> QtPictureDecoder::Decode(bmp::ByteSource& file,
                                                                bmp::Region corner) const {
  ByteSourceDevice device(file);
  QImageReader reader(&device);
  // Readers that can decode part of a picture then leave the rest alone. The clip
  // never reaches past the picture, which would pad it with black.
  if (const QSize size = reader.size(); size.isValid()) {
    reader.setClipRect(QRect(0, 0,
                             static_cast<int>(std::min<std::int64_t>(corner.columns, size.width())),
                             static_cast<int>(std::min<std::int64_t>(corner.rows, size.height()))));
  }
  const QImage image = reader.read();
  if (image.isNull()) return reader.errorString().toStdString();
  // A reader without clipping gives the whole picture: only the corner is kept.
  const int columns = static_cast<int>(std::min<std::int64_t>(corner.columns, image.width()));
  const int rows = static_cast<int>(std::min<std::int64_t>(corner.rows, image.height()));
  return ToRgba(
      columns == image.width() && rows == image.height() ? image : image.copy(0, 0, columns, rows));
}

void SetPictureMemoryLimit() { QImageReader::setAllocationLimit(kPictureMemoryLimitMiB); }
