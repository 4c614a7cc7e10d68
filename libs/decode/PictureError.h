#pragma once

#include <cstdint>
#include <string>

#include "bmp/BmpError.h"

// Why a picture could not be decoded: facts only. Each program puts them into words
// of its own (maskcraft's report, panelcast's numbered errors, displaytools' lines).
enum class PictureFault {
  kNotFound,
  kFolder,
  kNotRegularFile,  // a pipe or a device, which could block or never end
  kUnreadable,      // a regular file that cannot be opened, e.g. no read access
  kBmp,             // the BMP reader refused it: bmp says why
  kUnrecognised,    // no reader took it
  kTooLarge,        // not a BMP file, larger than kPictureMemoryLimitMiB: width x height
  kTooLong,         // a stream, such as standard input, longer than kPictureMemoryLimitMiB
  kDamaged,         // a reader of a format other than BMP refused it: format and damage
};

// The formats besides BMP.
enum class PictureFormat { kNone, kPbm, kPgm, kPpm, kPng, kJpeg, kGif, kWebp };

// What is wrong with a file of such a format.
enum class PictureDamage {
  kHeader,     // not a header of its format, or one that states no picture
  kEndsEarly,  // the file ends before the last sample its header promises
  kPixels,     // something other than a sample among the samples
};

struct PictureError {
  PictureFault fault = PictureFault::kUnrecognised;
  std::string detail;  // the system's or the decoder's words, where there are any
  bmp::Error bmp{};    // for kBmp
  std::int64_t width = 0;
  std::int64_t height = 0;  // for kTooLarge
  PictureFormat format = PictureFormat::kNone;
  PictureDamage damage = PictureDamage::kHeader;  // for kDamaged
};

// A file of format that its reader refused, for damage.
inline PictureError DamagedPicture(PictureFormat format, PictureDamage damage) {
  PictureError error;
  error.fault = PictureFault::kDamaged;
  error.format = format;
  error.damage = damage;
  return error;
}

// A picture whose header states more pixels than the decode step takes.
inline PictureError TooLargePicture(std::int64_t width, std::int64_t height) {
  PictureError error;
  error.fault = PictureFault::kTooLarge;
  error.width = width;
  error.height = height;
  return error;
}
