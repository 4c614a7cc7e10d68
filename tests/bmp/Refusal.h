#pragma once

// The reader's refusals, shared by the tests of whole files and of regions: one check
// over a table from each.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

#include "bmp/BmpReader.h"

using Bytes = std::vector<std::uint8_t>;

// A file the reader must refuse when it decodes region of it, and the error it must
// give.
struct RefusalCase {
  const char* name;
  Bytes file;
  bmp::ErrorCode code;
  bmp::Region region = bmp::kWholePicture;
};

// Names the case in test listings instead of dumping its bytes.
inline void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class Refusal : public testing::TestWithParam<RefusalCase> {};

// The file with the offset of its pixels in the file header changed.
inline Bytes WithPixelOffset(Bytes file, std::uint32_t offset) {
  for (std::size_t i = 0; i < 4; ++i) file[10 + i] = static_cast<std::uint8_t>(offset >> (8 * i));
  return file;
}
