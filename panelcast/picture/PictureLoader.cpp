#include "PictureLoader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdint>
#include <string>

#include "BitmapImage.h"
#include "BmpReader.h"
#include "DisplayArea.h"
#include "FilePath.h"
#include "Quoted.h"

namespace {

using enum RunTimeErrorNumber;

std::string QuotedPath(const QString& path) { return Quoted(path.toStdString()); }

PictureLoadResult Failure(RunTimeErrorNumber number, const std::string& failure) {
  return {QImage(), MakeRunTimeError(number, failure)};
}

// The state of the file before any decoder sees it, so that the common
// mistakes get the numbers and texts that tell them apart.
std::optional<PictureLoadResult> CheckReadable(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return Failure(kFileNotFound, QuotedPath(path));
  if (info.isDir()) {
    return Failure(kPathFileAccessError, QuotedPath(path) + " is a folder, not a picture file");
  }
  // Opening a FIFO for reading waits until some program writes into it, and a device
  // may never end, so anything but a regular file is refused before it is opened.
  if (!info.isFile()) {
    return Failure(
        kPathFileAccessError,
        QuotedPath(path) + " is not a regular file (a pipe or a device), not a picture file");
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Failure(kPermissionDenied, "cannot read the picture " + QuotedPath(path) + " (" +
                                          file.errorString().toStdString() + ")");
  }
  return std::nullopt;
}

PictureLoadResult LoadBmp(const QString& path) {
  const bmp::LoadResult loaded =
      bmp::LoadBmpFile(ToFilePath(path), bmp::Region{kDisplayWidth, kDisplayHeight});
  if (!loaded.Ok()) {
    const std::string message = bmp::ErrorMessage(*loaded.error);
    if (loaded.error->code == bmp::ErrorCode::kCannotOpenFile) {
      return Failure(kPermissionDenied, message);
    }
    return Failure(kInvalidPicture, QuotedPath(path) + ": " + message);
  }
  if (loaded.bitmap.Empty()) return {};
  QImage picture = ToQImage(loaded.bitmap);
  if (picture.isNull()) return Failure(kOutOfMemory, QuotedPath(path));
  return {picture, std::nullopt};
}

// Enough for a 16384 x 16384 picture at 32 bits a pixel; Qt's own default refuses
// pictures above 8192 x 8192.
constexpr int kAllocationLimitMiB = 1024;

bool ExceedsAllocationLimit(QSize size) {
  const auto bytes = std::int64_t{size.width()} * std::int64_t{size.height()} * 4;
  return bytes > std::int64_t{kAllocationLimitMiB} << 20;
}

PictureLoadResult LoadOtherFormat(const QString& path) {
  QImageReader reader(path);
  QImageReader::setAllocationLimit(kAllocationLimitMiB);
  const QSize size = reader.size();
  if (size.isValid() && ExceedsAllocationLimit(size)) {
    return Failure(kOutOfMemory, QuotedPath(path) + " is too large a picture (" +
                                     std::to_string(size.width()) + " x " +
                                     std::to_string(size.height()) + " pixels)");
  }
  // Only the area's corner is ever shown; readers that can decode part of a
  // picture then leave the rest alone. The clip never reaches past the picture,
  // which would pad it with black.
  if (size.isValid()) {
    reader.setClipRect(
        QRect(QPoint(0, 0), size).intersected(QRect(0, 0, kDisplayWidth, kDisplayHeight)));
  }
  QImage picture = reader.read();
  if (picture.isNull()) {
    return Failure(kInvalidPicture, QuotedPath(path) + ": " + reader.errorString().toStdString());
  }
  return {picture, std::nullopt};
}

}  // namespace

PictureLoadResult LoadPicture(const QString& path) {
  if (path.isEmpty()) return {};
  if (auto failure = CheckReadable(path)) return std::move(*failure);
  if (BeginsWithBmpSignature(path)) return LoadBmp(path);
  return LoadOtherFormat(path);
}
