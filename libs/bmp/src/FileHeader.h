#pragma once

#include <cstddef>
#include <cstdint>

#include "SourceReader.h"
#include "Status.h"

namespace bmp {

inline constexpr std::size_t kFileHeaderSize = 14;

// What we use of the 14-byte file header. The declared file size and the two
// reserved words are ignored: writers fill them inconsistently (OS/2 tools put
// header sizes or cursor hot spots there) and nothing depends on them.
struct FileHeader {
  std::uint32_t pixelOffset = 0;
};

// Reads the file header at the reader's position: kStreamRead when the 14
// bytes are not all there, kInvalidBitmap when they do not begin with "BM".
Status ParseFileHeader(SourceReader& in, FileHeader& header);

}  // namespace bmp
