#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/PixelFormat.h"

namespace formats {

// Where each pixel's bits go. See docs/formats.md for drawings.
enum class Layout {
  kRows,     // left to right, top to bottom
  kColumns,  // top to bottom, left to right
  kPages,    // formats under 8 bits only: a byte holds 8 / bits vertical pixels of one
             // column, the top one in the lowest bits; pages of 8 / bits rows from the top,
             // columns left to right within a page; a last page cut by the bottom edge is
             // filled with zero bits
};
// Formats under 8 bits in rows and columns: which end of a byte the first pixel takes.
// Each row (or column) starts on a new byte; the last byte's unused bits are zero. A
// pixel's own bits stay in their order (its highest bit highest).
enum class BitOrder { kMsb, kLsb };
// Formats over 8 bits: the order of a unit's bytes in memory. kLittle as the value lies
// in a little-endian processor's memory; kBig as SPI panels take it ("swapped"). The C
// text's values are the units as a little-endian processor reads them from memory, so
// with kBig a uint16_t holds its bytes swapped; 24-bit formats are written byte by byte.
enum class ByteOrder { kLittle, kBig };
// What counts as set for mono.
enum class SetRule {
  kThreshold,  // set where the luminance is below the threshold
  kNonWhite,   // maskcraft's rule: set where the colour is not pure white
};
enum class Dither { kNone, kFloydSteinberg, kAtkinson, kOrdered };

// How an area's pixels become bytes.
struct Encoding {
  PixelFormat format = PixelFormat::kMono;
  Layout layout = Layout::kRows;
  BitOrder bitOrder = BitOrder::kMsb;
  ByteOrder byteOrder = ByteOrder::kLittle;
  SetRule set = SetRule::kThreshold;
  int threshold = 128;            // 0..255
  bool invert = false;            // mono: each bit flipped; grey: each level l becomes max - l
  Dither dither = Dither::kNone;  // mono (with kThreshold) and grey only
};

// The fault of an encoding that cannot be (pages for a format of 8 bits or more, dither
// for a colour format or with kNonWhite, a threshold outside 0..255), as the text of a
// usage error; nothing when it can be.
std::optional<std::string> WhyNotEncodable(const Encoding& encoding);

std::optional<Layout> LayoutNamed(std::string_view name);        // "rows" "columns" "pages"
std::optional<BitOrder> BitOrderNamed(std::string_view name);    // "msb" "lsb"
std::optional<ByteOrder> ByteOrderNamed(std::string_view name);  // "big" "little"
std::optional<Dither> DitherNamed(std::string_view name);        // "none" "floyd-steinberg"
                                                                 // "atkinson" "ordered"
}  // namespace formats
