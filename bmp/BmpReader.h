#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Bitmap.h"
#include "BmpError.h"

namespace bmp {

// Pictures above this many pixels are refused before anything is allocated
// (8192 x 8192, 256 MiB of decoded pixels).
inline constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;
// Files above this size are refused before they are read.
inline constexpr std::int64_t kMaxFileBytes = std::int64_t{1} << 30;

struct LoadResult {
  Bitmap bitmap;               // meaningful only when error is empty
  std::optional<Error> error;  // why the load failed
  bool Ok() const { return !error.has_value(); }
};

// Decodes the bytes of a whole BMP file. Zero bytes give a Bitmap without pixels.
LoadResult DecodeBmp(std::span<const std::uint8_t> bytes);

// Reads the file at path and decodes it.
LoadResult LoadBmpFile(const std::string& path);

}  // namespace bmp
