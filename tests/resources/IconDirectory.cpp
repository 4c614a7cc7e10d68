/*
 * Decodes icon directories and image headers through ByteView, whose exceptions end the parsing of
 * data that is cut short. Both directory formats share one parser and differ only in entry size.
 */
#include "IconDirectory.h"

#include <stdexcept>

#include "ByteView.h"

namespace winres {

namespace {

// A width or height byte of 0 means 256.
int SideLength(std::uint8_t stored) { return stored == 0 ? 256 : stored; }

std::vector<IconEntry> ParseDirectory(std::span<const std::uint8_t> data, std::size_t entrySize) {
  const ByteView bytes(data);
  if (bytes.U16(0) != 0 || bytes.U16(2) != 1) {
    throw std::runtime_error("not an icon directory (reserved 0, type 1 expected)");
  }
  std::vector<IconEntry> entries(bytes.U16(4));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Group entries are 14 bytes long and start at 6, 20, 34; file entries are 16 bytes long and
    // start at 6, 22, 38.
    const std::size_t at = 6 + i * entrySize;
    IconEntry& entry = entries[i];
    entry.width = SideLength(bytes.U8(at));
    entry.height = SideLength(bytes.U8(at + 1));
    entry.colourCount = bytes.U8(at + 2);
    entry.planes = bytes.U16(at + 4);
    entry.bitCount = bytes.U16(at + 6);
    entry.bytes = bytes.U32(at + 8);
    // The entry size decides the width of the last field: reading 32 bits from a 14-byte entry
    // would run into the next one.
    entry.idOrOffset = entrySize == 14 ? bytes.U16(at + 12) : bytes.U32(at + 12);
  }
  return entries;
}

}  // namespace

std::vector<IconEntry> ParseGroupIconDirectory(std::span<const std::uint8_t> data) {
  return ParseDirectory(data, 14);
}

std::vector<IconEntry> ParseIcoFileDirectory(std::span<const std::uint8_t> data) {
  return ParseDirectory(data, 16);
}

IconImageHeader ParseIconImageHeader(std::span<const std::uint8_t> image) {
  const ByteView bytes(image);
  if (bytes.U32(0) != 40) throw std::runtime_error("icon image without a BITMAPINFOHEADER");
  return {static_cast<int>(bytes.U32(4)), static_cast<int>(bytes.U32(8)), bytes.U16(14)};
}

}  // namespace winres
