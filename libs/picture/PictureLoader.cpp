#include "picture/PictureLoader.h"

#include <string>

#include "common/Quoted.h"
#include "picture/ReadPicture.h"
#include "rgb565/Display.h"
#include "rgb565/PictureErrors.h"

namespace {

using enum RunTimeErrorNumber;

std::string QuotedPath(const QString& path) { return Quoted(path.toStdString()); }

PictureLoadResult Failure(RunTimeErrorNumber number, const std::string& failure) {
  return {QImage(), MakeRunTimeError(number, failure)};
}

// The common mistakes get the numbers and texts that tell them apart.
PictureLoadResult Failure(const QString& path, const PictureError& error) {
  switch (error.fault) {
    case PictureFault::kNotFound:
      return Failure(kFileNotFound, QuotedPath(path));
    case PictureFault::kFolder:
      return Failure(kPathFileAccessError, QuotedPath(path) + " is a folder, not a picture file");
    case PictureFault::kNotRegularFile:
      return Failure(
          kPathFileAccessError,
          QuotedPath(path) + " is not a regular file (a pipe or a device), not a picture file");
    case PictureFault::kUnreadable:
      return Failure(kPermissionDenied,
                     "cannot read the picture " + QuotedPath(path) + " (" + error.detail + ")");
    case PictureFault::kBmp:
      return {QImage(), BmpPictureError(path.toStdString(), error.bmp)};
    case PictureFault::kUnrecognised:
      return {QImage(), UnrecognisedPictureError(path.toStdString(), error.detail)};
    case PictureFault::kTooLarge:
      return {QImage(),
              TooLargePictureError(path.toStdString(), error.size.width(), error.size.height())};
  }
  return Failure(kInvalidPicture, QuotedPath(path));
}

}  // namespace

PictureLoadResult LoadPicture(const QString& path) {
  if (path.isEmpty()) return {};
  const auto read = ReadPicture(path, bmp::Region{kDisplayWidth, kDisplayHeight});
  if (const auto* error = std::get_if<PictureError>(&read)) return Failure(path, *error);
  const auto& picture = std::get<PictureCorner>(read);
  if (picture.Empty()) return {};
  QImage image = picture.Image();
  if (image.isNull()) return Failure(kOutOfMemory, QuotedPath(path));
  return {std::move(image), std::nullopt};
}
