#include "rgb565/PictureErrors.h"

#include "common/Quoted.h"

using enum RunTimeErrorNumber;

RunTimeError BmpPictureError(const std::string& path, const bmp::Error& error) {
  if (error.code == bmp::ErrorCode::kCannotOpenFile) {
    return MakeRunTimeError(kPermissionDenied, bmp::ErrorMessage(error));
  }
  return MakeRunTimeError(kInvalidPicture, Quoted(path) + ": " + bmp::ErrorMessage(error));
}

RunTimeError UnrecognisedPictureError(const std::string& path, const std::string& detail) {
  return MakeRunTimeError(kInvalidPicture, Quoted(path) + ": " + detail);
}

RunTimeError TooLargePictureError(const std::string& path, std::int64_t width,
                                  std::int64_t height) {
  return MakeRunTimeError(kOutOfMemory, Quoted(path) + " is too large a picture (" +
                                            std::to_string(width) + " x " + std::to_string(height) +
                                            " pixels)");
}
