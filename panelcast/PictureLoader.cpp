#include "PictureLoader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "BitmapImage.h"
#include "BmpReader.h"

namespace {

QString Quoted(const QString& path) { return QStringLiteral("'%1'").arg(path); }

RunTimeError Error(int number, const QString& failure) {
  return MakeRunTimeError(number, failure.toStdString());
}

PictureLoadResult Failure(RunTimeError error) { return {QImage(), std::move(error)}; }

// The state of the file before any decoder sees it, so that the common
// mistakes get the numbers and texts that tell them apart.
std::optional<RunTimeError> CheckReadable(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return Error(kFileNotFound, Quoted(path));
  if (info.isDir()) {
    return MakeRunTimeError(kPathFileAccessError,
                            (Quoted(path) + " is a folder, not a picture file").toStdString());
  }
  // Opening a FIFO for reading waits until some program writes into it, and a device
  // may never end, so anything but a regular file is refused before it is opened.
  if (!info.isFile()) {
    return MakeRunTimeError(
        kPathFileAccessError,
        (Quoted(path) + " is not a regular file (a pipe or a device), not a picture file")
            .toStdString());
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return MakeRunTimeError(kPermissionDenied, ("cannot read the picture " + Quoted(path) + " (" +
                                                file.errorString() + ")")
                                                   .toStdString());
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
    const QString message = QString::fromStdString(bmp::ErrorMessage(*loaded.error));
    if (loaded.error->code == bmp::ErrorCode::kCannotOpenFile) {
      return Failure(MakeRunTimeError(kPermissionDenied, message.toStdString()));
    }
    return Failure(Error(kInvalidPicture, Quoted(path) + ": " + message));
  }
  if (loaded.bitmap.Empty()) return {};
  QImage picture = ToQImage(loaded.bitmap);
  if (picture.isNull()) return Failure(Error(kOutOfMemory, Quoted(path)));
  return {picture, std::nullopt};
}

PictureLoadResult LoadOtherFormat(const QString& path) {
  QImageReader reader(path);
  QImage picture = reader.read();
  if (picture.isNull()) {
    return Failure(Error(kInvalidPicture, Quoted(path) + ": " + reader.errorString()));
  }
  return {picture, std::nullopt};
}

}  // namespace

PictureLoadResult LoadPicture(const QString& path) {
  if (path.isEmpty()) return {};
  if (auto error = CheckReadable(path)) return Failure(std::move(*error));
  if (IsBmpFile(path)) return LoadBmp(path);
  return LoadOtherFormat(path);
}
