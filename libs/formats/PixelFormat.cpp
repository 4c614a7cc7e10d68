#include "formats/PixelFormat.h"

#include <algorithm>
#include <array>
#include <utility>

namespace formats {

namespace {

using enum PixelKind;
using enum Channel;

constexpr Field Level(int bits) { return {kLevel, bits, 0}; }

// The one table of the formats: --format's names, what a value stands for, its bits
// field by field, the C type of a value. A new format is a row here (and its enumerator);
// every step of the engine reads it from these facts.
constexpr std::array<PixelFormatFacts, 19> kFormats{{
    {PixelFormat::kMono, "mono", kSet, 1, {Level(1)}, 1, "uint8_t"},
    {PixelFormat::kGrey2, "grey2", kGrey, 2, {Level(2)}, 1, "uint8_t"},
    {PixelFormat::kGrey4, "grey4", kGrey, 4, {Level(4)}, 1, "uint8_t"},
    {PixelFormat::kGrey8, "grey8", kGrey, 8, {Level(8)}, 1, "uint8_t"},
    {PixelFormat::kA1, "a1", kAlpha, 1, {Level(1)}, 1, "uint8_t"},
    {PixelFormat::kA2, "a2", kAlpha, 2, {Level(2)}, 1, "uint8_t"},
    {PixelFormat::kA4, "a4", kAlpha, 4, {Level(4)}, 1, "uint8_t"},
    {PixelFormat::kA8, "a8", kAlpha, 8, {Level(8)}, 1, "uint8_t"},
    // Packed as the grey formats of the same width; the palette is an array of its own.
    {PixelFormat::kIndex1, "index1", kIndex, 1, {Level(1)}, 1, "uint8_t"},
    {PixelFormat::kIndex2, "index2", kIndex, 2, {Level(2)}, 1, "uint8_t"},
    {PixelFormat::kIndex4, "index4", kIndex, 4, {Level(4)}, 1, "uint8_t"},
    {PixelFormat::kIndex8, "index8", kIndex, 8, {Level(8)}, 1, "uint8_t"},
    {PixelFormat::kRgb332,
     "rgb332",
     kColour,
     8,
     {{{kRed, 3, 5}, {kGreen, 3, 2}, {kBlue, 2, 0}}},
     1,
     "uint8_t"},
    {PixelFormat::kRgb444,
     "rgb444",
     kColour,
     16,
     {{{kRed, 4, 8}, {kGreen, 4, 4}, {kBlue, 4, 0}}},
     2,
     "uint16_t"},
    {PixelFormat::kRgb565,
     "rgb565",
     kColour,
     16,
     {{{kRed, 5, 11}, {kGreen, 6, 5}, {kBlue, 5, 0}}},
     2,
     "uint16_t"},
    // Each channel in the top 6 bits of its byte.
    {PixelFormat::kRgb666,
     "rgb666",
     kColour,
     24,
     {{{kRed, 6, 18}, {kGreen, 6, 10}, {kBlue, 6, 2}}},
     1,
     "uint8_t"},
    {PixelFormat::kRgb888,
     "rgb888",
     kColour,
     24,
     {{{kRed, 8, 16}, {kGreen, 8, 8}, {kBlue, 8, 0}}},
     1,
     "uint8_t"},
    {PixelFormat::kArgb8888,
     "argb8888",
     kColour,
     32,
     {{{kOpacity, 8, 24}, {kRed, 8, 16}, {kGreen, 8, 8}, {kBlue, 8, 0}}},
     4,
     "uint32_t"},
    // RGB565 of the picture's unblended colours, then an array of its 8-bit alpha.
    {PixelFormat::kRgb565A8,
     "rgb565a8",
     kColour,
     16,
     {{{kRed, 5, 11}, {kGreen, 6, 5}, {kBlue, 5, 0}}},
     2,
     "uint16_t",
     8},
}};

bool IsColour(Channel channel) { return channel == kRed || channel == kGreen || channel == kBlue; }

}  // namespace

std::span<const Field> PixelFormatFacts::Fields() const {
  const auto end = std::find_if(fields.begin(), fields.end(),
                                [](const Field& field) { return field.bits == 0; });
  return {fields.begin(), end};
}

int PixelFormatFacts::BitsOf(Channel channel) const {
  for (const Field& field : Fields()) {
    if (field.channel == channel) return field.bits;
  }
  return 0;
}

std::span<const PixelFormatFacts> AllPixelFormats() { return kFormats; }

const PixelFormatFacts& FactsOf(PixelFormat format) {
  // Searched by enumerator instead of indexed by it, so the order of the rows is free to differ
  // from the enum's.
  for (const PixelFormatFacts& facts : kFormats) {
    if (facts.format == format) return facts;
  }
  return kFormats[0];  // unreachable: every enumerator has its row
}

std::optional<PixelFormat> PixelFormatNamed(std::string_view name) {
  for (const PixelFormatFacts& facts : kFormats) {
    // The match is exact, so "RGB565" finds nothing.
    if (facts.name == name) return facts.format;
  }
  return std::nullopt;
}

std::optional<PixelFormat> PixelFormatOf(PixelKind kind, int bits) {
  for (const PixelFormatFacts& facts : kFormats) {
    if (facts.kind == kind && facts.BitsOf(kLevel) == bits) return facts.format;
  }
  return std::nullopt;
}

// bgr lays the colour fields out again from the lowest bit of the lowest one up, in the
// reverse order, each keeping its width and the unused bits below it; a field of
// another channel stays where it is.
std::array<Field, kMostFields> FieldsInOrder(const PixelFormatFacts& facts, ChannelOrder order) {
  std::array<Field, kMostFields> fields = facts.fields;
  if (order == ChannelOrder::kRgb) return fields;
  const std::span<const Field> table = facts.Fields();
  std::array<std::size_t, kMostFields> colours{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (IsColour(table[i].channel)) colours[count++] = i;
  }
  if (count == 0) return fields;
  // The unused bits below each colour field, down to the next one or to bit 0.
  const auto below = [&](std::size_t k) {
    const Field& field = table[colours[k]];
    if (k + 1 == count) return field.shift;
    const Field& next = table[colours[k + 1]];
    return field.shift - next.shift - next.bits;
  };
  int next = 0;
  for (std::size_t k = 0; k < count; ++k) {
    Field& field = fields[colours[k]];
    field.shift = next + below(k);
    next = field.shift + field.bits;
  }
  // Highest first again, by insertion: a few fields, and GCC 12 at -O3 warns falsely of
  // std::sort's bounds on so short an array.
  for (std::size_t i = 1; i < table.size(); ++i) {
    for (std::size_t j = i; j > 0 && fields[j - 1].shift < fields[j].shift; --j) {
      std::swap(fields[j - 1], fields[j]);
    }
  }
  return fields;
}

}  // namespace formats
