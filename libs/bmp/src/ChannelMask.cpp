#include "ChannelMask.h"

#include <bit>

namespace bmp {

std::optional<ChannelMask> ChannelMask::FromMask(std::uint32_t mask) {
  if (mask == 0) return ChannelMask{};
  const int shift = std::countr_zero(mask);
  const std::uint64_t maximum = std::uint64_t{mask} >> shift;
  // A contiguous run shifted down is all ones: one below a power of two.
  if (!std::has_single_bit(maximum + 1)) return std::nullopt;
  return ChannelMask(mask, shift, maximum);
}

std::uint8_t ChannelMask::Widen(std::uint32_t pixel) const {
  if (maximum_ == 0) return 0;
  const std::uint64_t value = (pixel & mask_) >> shift_;
  // round(value * 255 / maximum); maximum is odd, so there is never a tie.
  return static_cast<std::uint8_t>((value * 255 + maximum_ / 2) / maximum_);
}

}  // namespace bmp
