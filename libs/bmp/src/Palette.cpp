/*
 * Turns the stored colour table into a Palette. The entry count is settled first, from the header
 * and the gap before the pixels, then checked against the file's size, and only then is memory
 * allocated. The caller's palette is replaced only on success.
 */
#include "Palette.h"

#include <algorithm>

namespace bmp {
namespace {

std::uint64_t DeclaredEntries(const InfoHeader& header) {
  const std::uint64_t full = std::uint64_t{1} << header.bitCount;
  if (header.coreFormat || header.colorsUsed == 0) return full;
  return header.colorsUsed;
}

}  // namespace

Status ReadPalette(ByteSource& file, std::uint64_t tableStart, std::uint32_t pixelOffset,
                   const InfoHeader& header, Palette& palette) {
  const std::uint64_t entrySize = header.coreFormat ? 3 : 4;
  // Whole entries only: a table at 54 with pixels at 68 has room for 14 / 4 = 3.
  const std::uint64_t room = pixelOffset > tableStart ? (pixelOffset - tableStart) / entrySize : 0;
  const std::uint64_t entries = std::min(DeclaredEntries(header), room);
  // With 8 bits and 300 declared entries that fit, 1200 bytes must exist but 256 entries are kept.
  const std::uint64_t kept = std::min(entries, std::uint64_t{1} << header.bitCount);

  // The whole table must be in the file, but only the kept entries are read.
  if (tableStart > file.Size() || entries * entrySize > file.Size() - tableStart) {
    return ErrorCode::kStreamRead;
  }
  std::vector<std::uint8_t> table(static_cast<std::size_t>(kept * entrySize));
  if (!file.ReadAt(tableStart, table)) return ErrorCode::kStreamRead;

  std::vector<COLORREF> colors;
  colors.reserve(static_cast<std::size_t>(kept));
  for (std::uint64_t i = 0; i < kept; ++i) {
    const auto* entry = table.data() + i * entrySize;
    colors.push_back(MakeColorRef(entry[2], entry[1], entry[0]));  // stored blue, green, red
  }
  palette = Palette(std::move(colors));
  return std::nullopt;
}

}  // namespace bmp
