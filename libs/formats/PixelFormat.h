#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace formats {

// The pixel formats of `convert`, each one row of the table in PixelFormat.cpp.
enum class PixelFormat {
  kMono,
  kGrey2,
  kGrey4,
  kGrey8,
  kA1,
  kA2,
  kA4,
  kA8,
  kIndex1,
  kIndex2,
  kIndex4,
  kIndex8,
  kRgb332,
  kRgb444,
  kRgb565,
  kRgb666,
  kRgb888,
  kArgb8888,
  kRgb565A8,
};

// What a format's value stands for, which decides how a pixel becomes it and how a
// display shows it. The options that apply to a format are told by its kind and its
// bits, never by its name.
enum class PixelKind {
  kSet,     // one bit, set where the set rule finds the pixel dark (mono)
  kGrey,    // a level of luminance, 0 black
  kAlpha,   // a level of the picture's own alpha, 0 transparent, the highest opaque
  kColour,  // colour channels, each in a field of its own
  kIndex,   // an index into a palette, whose colours stand in an array of their own
};

// What one field of a value holds.
enum class Channel {
  kLevel,  // the value of a set, grey, alpha or index format, its one field
  kRed,    // the colour's channels, narrowed to the field
  kGreen,
  kBlue,
  kOpacity,  // the alpha: the field's highest value where the area is composed (opaque),
             // else the picture's own, narrowed, as Encoding::alpha keeps it
};

// A field of a value: its channel, its width and the shift of its lowest bit.
struct Field {
  Channel channel = Channel::kLevel;
  int bits = 0;
  int shift = 0;
};

inline constexpr std::size_t kMostFields = 4;

// The facts of one format: everything the quantizer, the packer, the texts and the
// drawing of a value read, so that none of them names a format.
struct PixelFormatFacts {
  PixelFormat format;
  std::string_view name;  // as --format takes it: "mono", "rgb565", ...
  PixelKind kind;
  int bitsPerPixel;  // 1, 2, 4, 8, 16 (rgb444, rgb565 and rgb565a8's colours), 24 or 32
  // The fields from the highest down, as --channel-order rgb lays them out; the bits
  // of bitsPerPixel that no field holds are always 0.
  std::array<Field, kMostFields> fields;
  int unitBytes;           // bytes of one C value: 1 (every format up to 8 bits, and the
                           // 24-bit ones, written byte by byte), 2 or 4
  std::string_view cType;  // "uint8_t", "uint16_t" or "uint32_t", of unitBytes
  // The bits of a second array beside the colour values, in the same layout, which holds
  // the picture's own alpha a pixel (rgb565a8: 8, the colours then unblended); 0 for none.
  int alphaPlaneBits = 0;

  // The fields that hold something, highest first.
  std::span<const Field> Fields() const;
  // The width of a channel's field; 0 where the format has none.
  int BitsOf(Channel channel) const;
  // Whether its values are made of the picture's own alpha, which the area's composed
  // colours no longer hold: an alpha format's, or the plane of alpha beside the colours.
  bool ReadsPictureAlpha() const { return kind == PixelKind::kAlpha || alphaPlaneBits > 0; }
  // Whether a field holds an alpha, which Encoding::alpha may make the picture's own.
  bool HasAlphaField() const { return BitsOf(Channel::kOpacity) > 0; }
};

// Every format, in the order --format lists them.
std::span<const PixelFormatFacts> AllPixelFormats();
const PixelFormatFacts& FactsOf(PixelFormat format);
std::optional<PixelFormat> PixelFormatNamed(std::string_view name);
// The format of a kind with one field of bits bits (a1 for kAlpha and 1), if any.
std::optional<PixelFormat> PixelFormatOf(PixelKind kind, int bits);

// The order of a colour format's red and blue fields.
enum class ChannelOrder {
  kRgb,  // as the table lays them out: red highest
  kBgr,  // the colour fields the other way round: blue highest, red lowest, each with
         // its own width and the unused bits below it
};
// A format's fields in a channel order, highest first.
std::array<Field, kMostFields> FieldsInOrder(const PixelFormatFacts& facts, ChannelOrder order);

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
