#pragma once

#include <array>
#include <cstdint>

#include "SourceReader.h"
#include "Status.h"

namespace bmp {

enum class Compression {
  kNone,       // rows of packed pixels
  kRle8,       // run-length encoded, 8 bits a pixel
  kRle4,       // run-length encoded, 4 bits a pixel
  kBitFields,  // 16 or 32 bits a pixel with explicit channel masks
};

inline bool IsRunLength(Compression compression) {
  return compression == Compression::kRle8 || compression == Compression::kRle4;
}

// The information header after it has been checked: every field here holds a
// value the decoder supports.
struct InfoHeader {
  std::uint32_t size = 0;      // bytes, as stored: 12, 16, 40, 52, 56, 64, 108 or 124
  std::int64_t width = 0;      // > 0
  std::int64_t height = 0;     // > 0, whatever the row order
  bool topDown = false;        // rows stored from the top down (negative stored height)
  std::uint16_t bitCount = 0;  // 1, 2, 4, 8, 16, 24 or 32
  Compression compression = Compression::kNone;
  std::uint32_t colorsUsed = 0;  // 0: the full 2^bitCount palette
  bool coreFormat = false;       // OS/2 1.x: 3-byte palette entries
  // Red, green and blue masks, for kBitFields; filled from the header when it
  // holds them, otherwise by ReadTrailingMasks.
  std::array<std::uint32_t, 3> masks{};
  // How many 4-byte masks follow the header (3 after a 40-byte header, 4 with
  // an alpha mask); masksAfterHeader > 0 means the colour masks are among them
  // unless the header already held them.
  int masksInHeader = 0;
  int masksAfterHeader = 0;
};

// Reads and checks the information header at the reader's position:
// kStreamRead when it is cut short, kInvalidBitmap for any value we do not
// accept (unknown size, planes other than 1, bit count, compression, width,
// height, run-length rows stored top down).
Status ParseInfoHeader(SourceReader& in, InfoHeader& header);

// Reads the bit masks stored between the information header and the colour
// table, if the header's compression calls for them.
Status ReadTrailingMasks(SourceReader& in, InfoHeader& header);

}  // namespace bmp
