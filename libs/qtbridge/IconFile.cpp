#include "qtbridge/IconFile.h"

#include <QImage>
#include <QPixmap>
#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "bmp/BmpReader.h"
#include "qtbridge/AreaImage.h"

namespace {

constexpr qsizetype kDirectorySize = 6;
constexpr qsizetype kEntrySize = 16;
constexpr qsizetype kInfoHeaderSize = 40;
constexpr qsizetype kFileHeaderSize = 14;

std::uint16_t Word(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}
std::uint32_t DoubleWord(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

qsizetype RowBytes(qint64 width, qint64 bitsPerPixel) {
  return static_cast<qsizetype>((width * bitsPerPixel + 31) / 32 * 4);
}

// One image stored as a bitmap: its colours read as the BMP file they nearly are, then
// made clear where its mask says so.
std::optional<QImage> BitmapImage(const QByteArray& image) {
  if (image.size() < kInfoHeaderSize || DoubleWord(image, 0) != kInfoHeaderSize) return {};
  const qint64 width = static_cast<std::int32_t>(DoubleWord(image, 4));
  const qint64 doubleHeight = static_cast<std::int32_t>(DoubleWord(image, 8));
  const std::uint16_t bits = Word(image, 14);
  const std::uint32_t compression = DoubleWord(image, 16);
  const std::uint32_t coloursUsed = DoubleWord(image, 32);
  const bool bitsAllowed = bits == 1 || bits == 4 || bits == 8 || bits == 24;
  if (!bitsAllowed || compression != 0 || width <= 0 || width > 256 || doubleHeight <= 0 ||
      doubleHeight > 512 || doubleHeight % 2 != 0) {
    return {};
  }
  const qint64 height = doubleHeight / 2;
  const qint64 paletteColours = bits == 24 ? 0 : (coloursUsed ? coloursUsed : 1u << bits);
  if (paletteColours > (qint64{1} << bits)) return {};
  const qsizetype colourBytes = RowBytes(width, bits) * height;
  const qsizetype maskStride = RowBytes(width, 1);
  const qsizetype maskAt = kInfoHeaderSize + paletteColours * 4 + colourBytes;
  if (image.size() < maskAt + maskStride * height) return {};

  QByteArray bmp(kFileHeaderSize, '\0');
  bmp[0] = 'B';
  bmp[1] = 'M';
  qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(kFileHeaderSize + maskAt),
                                 bmp.data() + 2);
  qToLittleEndian<std::uint32_t>(
      static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + paletteColours * 4),
      bmp.data() + 10);
  bmp += image.left(maskAt);
  qToLittleEndian<std::int32_t>(static_cast<std::int32_t>(height),
                                bmp.data() + kFileHeaderSize + 8);
  // Our own reader: Qt's image reader would load every image plugin to ask it first.
  const bmp::LoadResult decoded =
      bmp::DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bmp.constData()),
                               static_cast<std::size_t>(bmp.size())));
  if (!decoded.Ok()) return {};
  QImage picture = ToQImage(decoded.bitmap).convertToFormat(QImage::Format_ARGB32);
  if (picture.width() != width || picture.height() != height) return {};

  for (int y = 0; y < picture.height(); ++y) {
    // Rows are stored bottom first, as in the bitmap.
    const char* mask = image.constData() + maskAt + maskStride * (height - 1 - y);
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      if ((mask[x / 8] >> (7 - x % 8)) & 1) row[x] = qRgba(0, 0, 0, 0);
    }
  }
  return picture;
}

std::optional<QImage> Image(const QByteArray& image) {
  if (image.startsWith("\x89PNG\r\n\x1a\n")) {
    QImage picture = QImage::fromData(image, "PNG");
    if (picture.isNull()) return {};
    return picture;
  }
  return BitmapImage(image);
}

}  // namespace

QIcon IconFromIcoFile(const QByteArray& file) {
  if (file.size() < kDirectorySize || Word(file, 0) != 0 || Word(file, 2) != 1) return {};
  const qsizetype count = Word(file, 4);
  if (count == 0 || file.size() < kDirectorySize + count * kEntrySize) return {};
  QIcon icon;
  for (qsizetype entry = 0; entry < count; ++entry) {
    const qsizetype at = kDirectorySize + entry * kEntrySize;
    const qint64 size = DoubleWord(file, at + 8);
    const qint64 offset = DoubleWord(file, at + 12);
    if (offset < kDirectorySize || offset + size > file.size()) return {};
    const std::optional<QImage> image = Image(file.mid(offset, size));
    if (!image) return {};
    icon.addPixmap(QPixmap::fromImage(*image));
  }
  return icon;
}
