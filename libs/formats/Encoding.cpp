/*
 * Keeps the spellings of the encoding's choices in constant tables and looks names up in them. The
 * tables have static storage, so the spans lent out stay valid for the whole run. ValueNamed and
 * NameOf both read such a span, so one changed entry changes parsing and printing together.
 */
#include "formats/Encoding.h"

#include <array>

namespace formats {

namespace {

// The count in the type has to grow with the entries: one too few does not compile, while one too
// many leaves an entry with an empty name and the value zero, which an empty name would then
// match.
constexpr std::array<NamedValue<Layout>, 3> kLayouts{
    {{"rows", Layout::kRows}, {"columns", Layout::kColumns}, {"pages", Layout::kPages}}};
constexpr std::array<NamedValue<BitOrder>, 2> kBitOrders{
    {{"msb", BitOrder::kMsb}, {"lsb", BitOrder::kLsb}}};
constexpr std::array<NamedValue<ByteOrder>, 2> kByteOrders{
    {{"little", ByteOrder::kLittle}, {"big", ByteOrder::kBig}}};
constexpr std::array<NamedValue<ChannelOrder>, 2> kChannelOrders{
    {{"rgb", ChannelOrder::kRgb}, {"bgr", ChannelOrder::kBgr}}};
constexpr std::array<NamedValue<SetRule>, 2> kSetRules{
    {{"threshold", SetRule::kThreshold}, {"nonwhite", SetRule::kNonWhite}}};
constexpr std::array<NamedValue<Dither>, 4> kDithers{{{"none", Dither::kNone},
                                                      {"floyd-steinberg", Dither::kFloydSteinberg},
                                                      {"atkinson", Dither::kAtkinson},
                                                      {"ordered", Dither::kOrdered}}};
constexpr std::array<NamedValue<AlphaMode>, 3> kAlphaModes{
    {{"composed", AlphaMode::kComposed},
     {"keep", AlphaMode::kKeep},
     {"premultiplied", AlphaMode::kPremultiplied}}};

}  // namespace

// A page byte stacks 8 / bits pixels: 8 at 1 bit, 2 at 4 bits. From 8 bits up there is nothing
// left to stack.
bool LayoutHolds(Layout layout, const PixelFormatFacts& facts) {
  return layout != Layout::kPages || facts.bitsPerPixel < 8;
}

std::span<const NamedValue<Layout>> LayoutNames() { return kLayouts; }
std::span<const NamedValue<BitOrder>> BitOrderNames() { return kBitOrders; }
std::span<const NamedValue<ByteOrder>> ByteOrderNames() { return kByteOrders; }
std::span<const NamedValue<ChannelOrder>> ChannelOrderNames() { return kChannelOrders; }
std::span<const NamedValue<SetRule>> SetRuleNames() { return kSetRules; }
std::span<const NamedValue<Dither>> DitherNames() { return kDithers; }
std::span<const NamedValue<AlphaMode>> AlphaModeNames() { return kAlphaModes; }

// The table goes through LayoutNames() because the template cannot deduce its Value from a
// std::array, only from the span.
std::optional<Layout> LayoutNamed(std::string_view name) { return ValueNamed(LayoutNames(), name); }
std::optional<BitOrder> BitOrderNamed(std::string_view name) {
  return ValueNamed(BitOrderNames(), name);
}
std::optional<ByteOrder> ByteOrderNamed(std::string_view name) {
  return ValueNamed(ByteOrderNames(), name);
}
std::optional<Dither> DitherNamed(std::string_view name) { return ValueNamed(DitherNames(), name); }

}  // namespace formats
