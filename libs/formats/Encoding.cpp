/*
 * Checks that the fields of an encoding can work together, and turns words into the enumerators
 * for layout, bit order, byte order and dithering. The checks judge a format by its row from
 * FactsOf rather than by a list of formats kept here. The lookups share one linear search through
 * small constant tables. A word must match exactly, case included, so "MSB" gives nothing.
 */
#include "formats/Encoding.h"

#include <array>
#include <utility>

namespace formats {

namespace {

// Looks name up in a table of names and values.
template <typename Value, std::size_t N>
std::optional<Value> Named(const std::array<std::pair<std::string_view, Value>, N>& table,
                           std::string_view name) {
  for (const auto& [known, value] : table) {
    if (known == name) return value;
  }
  return std::nullopt;
}

// Mono counts as one grey bit in the table and colour formats have 0, so one test covers both
// kinds.
bool IsGreyOrMono(PixelFormat format) { return FactsOf(format).greyBits > 0; }

}  // namespace

std::optional<std::string> WhyNotEncodable(const Encoding& encoding) {
  const PixelFormatFacts& facts = FactsOf(encoding.format);
  std::string name(facts.name);
  // A page byte stacks 8 / bits pixels, which is 4 for grey2 but only 1 at 8 bits. Pack would lay
  // such a format out as rows.
  if (encoding.layout == Layout::kPages && facts.bitsPerPixel >= 8) {
    return "the layout pages takes formats under 8 bits a pixel, not " + name;
  }
  if (encoding.threshold < 0 || encoding.threshold > 255) {
    return "the threshold must lie in 0..255, not " + std::to_string(encoding.threshold);
  }
  if (encoding.dither != Dither::kNone) {
    if (!IsGreyOrMono(encoding.format)) {
      return "dithering takes mono and the grey formats, not " + name;
    }
    // Quantize applies the nonwhite rule without reaching its dithering step, so the dither would
    // be dropped silently.
    if (encoding.format == PixelFormat::kMono && encoding.set == SetRule::kNonWhite) {
      return std::string("dithering needs the threshold, not --set nonwhite");
    }
  }
  return std::nullopt;
}

std::optional<Layout> LayoutNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Layout>, 3> kNames{
      {{"rows", Layout::kRows}, {"columns", Layout::kColumns}, {"pages", Layout::kPages}}};
  return Named(kNames, name);
}

std::optional<BitOrder> BitOrderNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, BitOrder>, 2> kNames{
      {{"msb", BitOrder::kMsb}, {"lsb", BitOrder::kLsb}}};
  return Named(kNames, name);
}

std::optional<ByteOrder> ByteOrderNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, ByteOrder>, 2> kNames{
      {{"big", ByteOrder::kBig}, {"little", ByteOrder::kLittle}}};
  return Named(kNames, name);
}

std::optional<Dither> DitherNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Dither>, 4> kNames{
      {{"none", Dither::kNone},
       {"floyd-steinberg", Dither::kFloydSteinberg},
       {"atkinson", Dither::kAtkinson},
       {"ordered", Dither::kOrdered}}};
  return Named(kNames, name);
}

}  // namespace formats
