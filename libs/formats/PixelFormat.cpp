/*
 * Keeps the facts of the pixel formats in one constant table and reads it in three ways: whole, by
 * enumerator and by name. What the functions return points into that table, which lasts as long as
 * the program, so callers may hold on to it.
 */
#include "formats/PixelFormat.h"

#include <array>

namespace formats {

namespace {

// The one table of the formats: --format's names, the bits, the C type of a value.
constexpr std::array<PixelFormatFacts, 10> kFormats{{
    {PixelFormat::kMono, "mono", 1, 0, 0, 0, 1, 1, "uint8_t"},
    {PixelFormat::kGrey2, "grey2", 2, 0, 0, 0, 2, 1, "uint8_t"},
    {PixelFormat::kGrey4, "grey4", 4, 0, 0, 0, 4, 1, "uint8_t"},
    {PixelFormat::kGrey8, "grey8", 8, 0, 0, 0, 8, 1, "uint8_t"},
    {PixelFormat::kRgb332, "rgb332", 8, 3, 3, 2, 0, 1, "uint8_t"},
    {PixelFormat::kRgb444, "rgb444", 16, 4, 4, 4, 0, 2, "uint16_t"},
    {PixelFormat::kRgb565, "rgb565", 16, 5, 6, 5, 0, 2, "uint16_t"},
    {PixelFormat::kRgb666, "rgb666", 24, 6, 6, 6, 0, 1, "uint8_t"},
    {PixelFormat::kRgb888, "rgb888", 24, 8, 8, 8, 0, 1, "uint8_t"},
    {PixelFormat::kArgb8888, "argb8888", 32, 8, 8, 8, 0, 4, "uint32_t"},
}};

}  // namespace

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

}  // namespace formats
