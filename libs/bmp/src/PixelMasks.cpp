/*
 * Picks the three channel masks of a picture, checks them against each other and the pixel's
 * width, then turns each into a ChannelMask. A single bad mask refuses the whole set.
 */
#include "PixelMasks.h"

#include <array>
#include <cstdint>

namespace bmp {
namespace {

constexpr std::array<std::uint32_t, 3> kDefault16{0x7C00, 0x03E0, 0x001F};
constexpr std::array<std::uint32_t, 3> kDefault32{0x00FF0000, 0x0000FF00, 0x000000FF};

bool FitsPixel(std::uint32_t mask, std::uint16_t bitCount) {
  // Shifting a 32-bit value by 32 is undefined, so that width is answered first. At 16 bits,
  // 0xF800 fits and 0x10000 leaves 1.
  return bitCount >= 32 || (mask >> bitCount) == 0;
}

bool MasksAreDisjoint(const std::array<std::uint32_t, 3>& masks) {
  return (masks[0] & masks[1]) == 0 && (masks[0] & masks[2]) == 0 && (masks[1] & masks[2]) == 0;
}

}  // namespace

std::optional<PixelMasks> MakePixelMasks(const InfoHeader& header) {
  const bool explicitMasks = header.compression == Compression::kBitFields;
  const auto& masks = explicitMasks           ? header.masks
                      : header.bitCount == 16 ? kDefault16
                                              : kDefault32;
  if (!MasksAreDisjoint(masks)) return std::nullopt;
  for (const auto mask : masks) {
    if (!FitsPixel(mask, header.bitCount)) return std::nullopt;
  }
  // A zero mask passes every check and gives a channel that reads 0.
  const auto red = ChannelMask::FromMask(masks[0]);
  const auto green = ChannelMask::FromMask(masks[1]);
  const auto blue = ChannelMask::FromMask(masks[2]);
  if (!red || !green || !blue) return std::nullopt;
  return PixelMasks{*red, *green, *blue};
}

}  // namespace bmp
