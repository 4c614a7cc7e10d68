#include "PictureLoader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "BitmapImage.h"
#include "BmpReader.h"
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
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Failure(kPermissionDenied, "cannot read the picture " + QuotedPath(path) + " (" +
                                          file.errorString().toStdString() + ")");
  }
  return std::nullopt;
}

bool IsBmpFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.read(2) == "BM";
}

PictureLoadResult LoadBmp(const QString& path) {
  const bmp::LoadResult loaded = bmp::LoadBmpFile(QFile::encodeName(path).toStdString());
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

PictureLoadResult LoadOtherFormat(const QString& path) {
  QImageReader reader(path);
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
  if (IsBmpFile(path)) return LoadBmp(path);
  return LoadOtherFormat(path);
}
