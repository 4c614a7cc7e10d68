#pragma once

#include <optional>

#include "ChannelMask.h"
#include "InfoHeader.h"
#include "common/ColorRef.h"

namespace bmp {

// How a 16- or 32-bit pixel splits into red, green and blue.
struct PixelMasks {
  ChannelMask red;
  ChannelMask green;
  ChannelMask blue;

  COLORREF Color(std::uint32_t pixel) const {
    return MakeColorRef(red.Widen(pixel), green.Widen(pixel), blue.Widen(pixel));
  }
};

// The masks of a 16- or 32-bit picture: the header's when it gives bit
// fields, else the defaults (5-5-5 for 16 bits, 8-8-8 for 32). Nothing when
// a mask is not contiguous, does not fit in the pixel or overlaps another.
// Any alpha mask is ignored: a COLORREF has no alpha.
std::optional<PixelMasks> MakePixelMasks(const InfoHeader& header);

}  // namespace bmp
