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

// The channels are the plain bytes; the top byte, set only in the invalid colour,
// belongs to none of them.
constexpr std::uint8_t RedOf(COLORREF color) { return static_cast<std::uint8_t>(color & 0xFFu); }
constexpr std::uint8_t GreenOf(COLORREF color) {
  return static_cast<std::uint8_t>((color >> 8) & 0xFFu);
}
constexpr std::uint8_t BlueOf(COLORREF color) {
  return static_cast<std::uint8_t>((color >> 16) & 0xFFu);
}
