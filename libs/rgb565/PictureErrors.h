#pragma once

#include <cstdint>
#include <string>

#include "bmp/BmpError.h"
#include "safe_output/RunTimeError.h"

// How panelcast reports a picture it cannot load, whichever reader tried: the number
// and the text, which names the picture as path (a full path in the windows, the file's
// name in the web page).

// How large a picture of another format may be decoded: enough for 16384 x 16384 at 32
// bits a pixel. Larger ones are refused before they are decoded.
inline constexpr int kPictureMemoryLimitMiB = 1024;

// True when width x height pixels at 32 bits exceed kPictureMemoryLimitMiB.
constexpr bool ExceedsPictureMemoryLimit(std::int64_t width, std::int64_t height) {
  return width * height * 4 > std::int64_t{kPictureMemoryLimitMiB} << 20;
}

// The BMP reader refused the file: 481, or 70 where it could not open it.
[[nodiscard]] RunTimeError BmpPictureError(const std::string& path, const bmp::Error& error);

// No reader took the file (481); detail is the reader's own words.
[[nodiscard]] RunTimeError UnrecognisedPictureError(const std::string& path,
                                                    const std::string& detail);

// A picture over kPictureMemoryLimitMiB (7).
[[nodiscard]] RunTimeError TooLargePictureError(const std::string& path, std::int64_t width,
                                                std::int64_t height);
