#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace bmp {

// The unsigned number that up to four bytes hold, least significant byte first, as
// every number in a BMP file is stored.
constexpr std::uint32_t LoadLittleEndian(std::span<const std::uint8_t> bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = bytes.size(); i > 0; --i) value = (value << 8) | bytes[i - 1];
  return value;
}

}  // namespace bmp
