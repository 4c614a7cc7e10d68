#pragma once

#include <cstdint>

// A pixel colour laid out 0x00BBGGRR: red in the lowest byte, blue in the third,
// the top byte zero. 0xFFFFFFFF is what a read outside a picture answers.
using COLORREF = std::uint32_t;

inline constexpr COLORREF kWhite = 0x00FFFFFFu;
inline constexpr COLORREF kInvalidColor = 0xFFFFFFFFu;

constexpr COLORREF MakeColorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) |
         (static_cast<COLORREF>(blue) << 16);
}
