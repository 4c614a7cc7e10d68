#pragma once

#include <cstdint>

#include "common/ColorRef.h"

// The compose step's blend of a colour over another by an alpha, as Qt's raster painter
// blends: docs/formats.md ("Alpha: a picture over the background") defines it to the bit.
// A colour premultiplied by its alpha is that colour blended over black, so that drawing
// it over a background adds the background's share alone.

namespace compose {

// x * a / 255 as Qt divides 8-bit channels: rounded to the nearest, but down where the
// product leaves 128 by 255 (24 pairs x, a).
constexpr std::uint32_t MultiplyBy(std::uint32_t x, std::uint32_t a) {
  const std::uint32_t t = x * a;
  return (t + (t >> 8) + 0x80u) >> 8;
}

constexpr std::uint8_t Over(std::uint8_t source, std::uint8_t area, std::uint32_t alpha) {
  return static_cast<std::uint8_t>(MultiplyBy(source, alpha) + MultiplyBy(area, 255u - alpha));
}

// source of alpha over area.
constexpr COLORREF BlendedColor(COLORREF source, COLORREF area, std::uint32_t alpha) {
  return MakeColorRef(Over(RedOf(source), RedOf(area), alpha),
                      Over(GreenOf(source), GreenOf(area), alpha),
                      Over(BlueOf(source), BlueOf(area), alpha));
}

// A premultiplied colour of alpha over area: the area's share added to it, which never
// passes 255 where the colour is at most the alpha.
constexpr COLORREF PremultipliedOver(COLORREF premultiplied, COLORREF area, std::uint32_t alpha) {
  const auto channel = [&](std::uint8_t source, std::uint8_t under) {
    const std::uint32_t sum = source + MultiplyBy(under, 255u - alpha);
    return static_cast<std::uint8_t>(sum > 255u ? 255u : sum);
  };
  return MakeColorRef(channel(RedOf(premultiplied), RedOf(area)),
                      channel(GreenOf(premultiplied), GreenOf(area)),
                      channel(BlueOf(premultiplied), BlueOf(area)));
}

}  // namespace compose
