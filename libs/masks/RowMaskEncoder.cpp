#include "masks/RowMaskEncoder.h"

#include <cstdint>

#include "common/HexDigits.h"

namespace {

std::uint32_t RowMask(const PixelSource& source, int y) {
  std::uint32_t mask = 0;
  // Bit j holds column 31 - j, so the row reads left to right from the top bit down.
  for (int j = 0; j < kMaskSize; ++j) {
    if (source.ColorAt(kMaskSize - 1 - j, y) != kWhite) mask |= std::uint32_t{1} << j;
  }
  return mask;
}

std::string RowLine(std::uint32_t mask) {
  std::string line = "0x";
  for (int shift = 28; shift >= 0; shift -= 4) line += kHexDigits[(mask >> shift) & 0xFu];
  line += ", //";
  for (int bit = kMaskSize - 1; bit >= 0; --bit) line += ((mask >> bit) & 1u) ? '1' : '0';
  return line;
}

}  // namespace

std::vector<std::string> EncodeRowMasks(const PixelSource& source) {
  std::vector<std::string> lines;
  lines.reserve(kMaskSize + 2);
  lines.emplace_back("{");
  for (int y = 0; y < kMaskSize; ++y) lines.push_back(RowLine(RowMask(source, y)));
  lines.emplace_back("}");
  return lines;
}
