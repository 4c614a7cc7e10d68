#pragma once

#include <optional>
#include <span>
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
// What a format's alpha field holds (PixelFormatFacts::HasAlphaField: argb8888).
enum class AlphaMode {
  kComposed,       // the field's highest value: the colours are the area composed over the
                   // background, which is opaque
  kKeep,           // the picture's own alpha, beside its own colours, unblended
  kPremultiplied,  // the picture's own alpha, its colours multiplied by it: the picture
                   // composed over black
};

// How an area's pixels become bytes. Each field counts only where the format's facts
// (its kind and bits) give it a meaning; the options' table in libs/convert_options
// tells which, and refuses the rest.
struct Encoding {
  PixelFormat format = PixelFormat::kMono;
  Layout layout = Layout::kRows;
  BitOrder bitOrder = BitOrder::kMsb;
  ByteOrder byteOrder = ByteOrder::kLittle;
  ChannelOrder channelOrder = ChannelOrder::kRgb;  // colour formats
  SetRule set = SetRule::kThreshold;               // kSet formats
  int threshold = 128;                             // 0..255, kSet formats with kThreshold
  bool invert = false;                     // kSet: each bit flipped; grey and alpha: each level l
                                           // becomes max - l
  Dither dither = Dither::kNone;           // kSet (with kThreshold), grey, alpha and index formats
  AlphaMode alpha = AlphaMode::kComposed;  // formats with an alpha field
};

// Whether the layout can hold the format: pages take formats under 8 bits alone.
bool LayoutHolds(Layout layout, const PixelFormatFacts& facts);

// A value's name, as the options take it.
template <typename Value>
struct NamedValue {
  std::string_view name;
  Value value;
};
std::span<const NamedValue<Layout>> LayoutNames();              // rows columns pages
std::span<const NamedValue<BitOrder>> BitOrderNames();          // msb lsb
std::span<const NamedValue<ByteOrder>> ByteOrderNames();        // little big
std::span<const NamedValue<ChannelOrder>> ChannelOrderNames();  // rgb bgr
std::span<const NamedValue<SetRule>> SetRuleNames();            // threshold nonwhite
std::span<const NamedValue<Dither>> DitherNames();        // none floyd-steinberg atkinson ordered
std::span<const NamedValue<AlphaMode>> AlphaModeNames();  // composed keep premultiplied

// The value of a name, and the name of a value, in those tables.
template <typename Value>
std::optional<Value> ValueNamed(std::span<const NamedValue<Value>> names, std::string_view name) {
  for (const auto& [known, value] : names) {
    if (known == name) return value;
  }
  return std::nullopt;
}
template <typename Value>
std::string_view NameOf(std::span<const NamedValue<Value>> names, Value value) {
  for (const auto& [name, known] : names) {
    if (known == value) return name;
  }
  return {};
}

std::optional<Layout> LayoutNamed(std::string_view name);
std::optional<BitOrder> BitOrderNamed(std::string_view name);
std::optional<ByteOrder> ByteOrderNamed(std::string_view name);
std::optional<Dither> DitherNamed(std::string_view name);
}  // namespace formats
