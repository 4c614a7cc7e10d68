#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace formats {

// The pixel formats of `convert`: how many bits a pixel takes and what they hold.
enum class PixelFormat {
  kMono,      // 1 bit: set (1) or not
  kGrey2,     // 2 bits of luminance
  kGrey4,     // 4 bits of luminance
  kGrey8,     // 8 bits of luminance
  kRgb332,    // r<<5 | g<<2 | b, one byte
  kRgb444,    // r<<8 | g<<4 | b, in a 16-bit unit
  kRgb565,    // r<<11 | g<<5 | b, a 16-bit unit
  kRgb666,    // r<<18 | g<<10 | b<<2: each channel in the top 6 bits of its byte, 24 bits
  kRgb888,    // r<<16 | g<<8 | b, 24 bits
  kArgb8888,  // a<<24 | r<<16 | g<<8 | b, a 32-bit unit; the area is opaque, so a = 0xFF
};

// The facts of one format, declared once in a table beside the encoder.
struct PixelFormatFacts {
  PixelFormat format;
  std::string_view name;             // as --format takes it: "mono", "rgb565", ...
  int bitsPerPixel;                  // 1, 2, 4, 8, 16 (rgb444 and rgb565), 24 or 32
  int redBits, greenBits, blueBits;  // 0 for mono and the grey formats
  int greyBits;                      // 1, 2, 4 or 8 for mono and grey; 0 for colour
  int unitBytes;                     // bytes of one C value: 1 (every format up to 8 bits, and the
                                     // 24-bit ones, written byte by byte), 2 or 4
  std::string_view cType;            // "uint8_t", "uint16_t" or "uint32_t", of unitBytes
};

// Every format, in the order --format lists them.
std::span<const PixelFormatFacts> AllPixelFormats();
const PixelFormatFacts& FactsOf(PixelFormat format);
std::optional<PixelFormat> PixelFormatNamed(std::string_view name);

// The rules every format shares, written in docs/formats.md.
// Luminance of a colour: (299 R + 587 G + 114 B + 500) / 1000, in 0..255.
constexpr std::uint8_t Luminance(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint8_t>((299u * red + 587u * green + 114u * blue + 500u) / 1000u);
}
// A channel narrowed to bits bits keeps its top bits.
constexpr std::uint32_t Narrow(std::uint8_t channel, int bits) {
  return static_cast<std::uint32_t>(channel) >> (8 - bits);
}
// A narrowed channel widened back to 8 bits, as a display shows it:
// round(value * 255 / (2^bits - 1)).
constexpr std::uint8_t Widen(std::uint32_t value, int bits) {
  const std::uint32_t top = (1u << bits) - 1u;
  return static_cast<std::uint8_t>((value * 255u * 2u + top) / (top * 2u));
}

}  // namespace formats
