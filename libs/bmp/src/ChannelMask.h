#pragma once

#include <cstdint>
#include <optional>

namespace bmp {

// One colour channel of a 16- or 32-bit pixel: where its bits sit and how its
// value widens to the 8 bits of a COLORREF channel.
class ChannelMask {
 public:
  // A channel without bits, which always reads 0.
  ChannelMask() = default;

  // Nothing when the mask's set bits are not one contiguous run.
  static std::optional<ChannelMask> FromMask(std::uint32_t mask);

  // The channel's value in pixel, scaled from its own width to 0..255 with
  // rounding, so that a full channel of any width reads 255.
  std::uint8_t Widen(std::uint32_t pixel) const;

 private:
  ChannelMask(std::uint32_t mask, int shift, std::uint64_t maximum)
      : mask_(mask), shift_(shift), maximum_(maximum) {}

  std::uint32_t mask_ = 0;
  int shift_ = 0;
  std::uint64_t maximum_ = 0;  // the channel's largest value, 2^bits - 1
};

}  // namespace bmp
