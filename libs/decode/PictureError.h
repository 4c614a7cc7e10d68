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
  kUnrecognised,    // no reader took it: detail is the other formats' decoder's words
  kTooLarge,        // another format, larger than kPictureMemoryLimitMiB: width x height
  kTooLong,         // a stream, such as standard input, longer than kPictureMemoryLimitMiB
  kDamaged,         // a format the decode step reads itself, refused: format and damage
};

// The formats besides BMP that the decode step reads itself.
enum class PictureFormat { kNone, kPbm, kPgm, kPpm };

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
