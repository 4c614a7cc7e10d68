#include "picture/ReadPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRect>
#include <algorithm>
#include <cstdint>

#include "bmp/BmpReader.h"
#include "qtbridge/BitmapImage.h"
#include "qtbridge/FilePath.h"
#include "qtbridge/ImageArea.h"
#include "rgb565/PictureErrors.h"

namespace {

using Result = std::variant<PictureCorner, PictureError>;

Result ReadBmp(const QString& path, bmp::Region corner) {
  bmp::LoadResult loaded = bmp::LoadBmpFile(ToFilePath(path), corner);
  if (!loaded.Ok()) return PictureError{PictureFault::kBmp, {}, *loaded.error, {}};
  return PictureCorner(std::move(loaded.bitmap));
}

PictureError NotARegularFile(const QFileInfo& info) {
  if (!info.exists()) return {PictureFault::kNotFound, {}, {}, {}};
  if (info.isDir()) return {PictureFault::kFolder, {}, {}, {}};
  return {PictureFault::kNotRegularFile, {}, {}, {}};
}

Result ReadOtherFormat(QFile& file, bmp::Region corner) {
  QImageReader reader(&file);
  const QSize size = reader.size();
  if (size.isValid() && ExceedsPictureMemoryLimit(size.width(), size.height())) {
    return PictureError{PictureFault::kTooLarge, {}, {}, size};
  }
  // Readers that can decode part of a picture then leave the rest alone. The clip
  // never reaches past the picture, which would pad it with black.
  if (size.isValid()) {
    const QRect wanted(0, 0, static_cast<int>(std::min<std::int64_t>(corner.columns, size.width())),
                       static_cast<int>(std::min<std::int64_t>(corner.rows, size.height())));
    reader.setClipRect(wanted);
  }
  QImage image = reader.read();
  if (image.isNull()) {
    return PictureError{PictureFault::kUnrecognised, reader.errorString().toStdString(), {}, {}};
  }
  return PictureCorner(std::move(image));
}

Result ReadRegularFile(const QString& path, bmp::Region corner) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return PictureError{PictureFault::kUnreadable, file.errorString().toStdString(), {}, {}};
  }
  if (file.peek(2) == "BM") {
    file.close();
    return ReadBmp(path, corner);
  }
  return ReadOtherFormat(file, corner);
}

}  // namespace

bool PictureCorner::Empty() const {
  if (const auto* bitmap = std::get_if<bmp::Bitmap>(&pixels_)) return bitmap->Empty();
  return std::get<QImage>(pixels_).isNull();
}

COLORREF PictureCorner::ColorAt(int x, int y) const {
  if (const auto* bitmap = std::get_if<bmp::Bitmap>(&pixels_)) return bitmap->ColorAt(x, y);
  return ImageArea(std::get<QImage>(pixels_)).ColorAt(x, y);
}

QImage PictureCorner::Image() const {
  if (const auto* bitmap = std::get_if<bmp::Bitmap>(&pixels_)) return ToQImage(*bitmap);
  return std::get<QImage>(pixels_);
}

std::variant<PictureCorner, PictureError> ReadPicture(const QString& path, bmp::Region corner,
                                                      Unrecognised unrecognised) {
  const bool readAsBmp = unrecognised == Unrecognised::kReadAsBmp;
  const QFileInfo info(path);
  if (!info.isFile()) {
    // The BMP reader too refuses anything but a regular file without opening it.
    if (readAsBmp) return ReadBmp(path, corner);
    return NotARegularFile(info);
  }
  Result read = ReadRegularFile(path, corner);
  const auto* error = std::get_if<PictureError>(&read);
  if (readAsBmp && error != nullptr && error->fault != PictureFault::kBmp) {
    return ReadBmp(path, corner);
  }
  return read;
}

void SetPictureMemoryLimit() { QImageReader::setAllocationLimit(kPictureMemoryLimitMiB); }
