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
// not premultiplied, alpha beside it.
RgbaPicture ToRgba(const QImage& image) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) *
                4u);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      bytes.insert(
          bytes.end(),
          {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
           static_cast<std::uint8_t>(qBlue(pixel)), static_cast<std::uint8_t>(qAlpha(pixel))});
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
