#include "compose/PaintedArea.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "FakePicture.h"

namespace {

constexpr COLORREF kBackground = 0xF0F0F0u;

std::vector<std::uint8_t> Pixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return {r, g, b, a};
}

TEST(PaintedArea, StartsAsBackgroundAndHasNoPixelsWithoutSize) {
  const PaintedArea area(3, 2, kBackground);
  EXPECT_EQ(area.ColorAt(0, 0), kBackground);
  EXPECT_EQ(area.ColorAt(2, 1), kBackground);
  EXPECT_EQ(area.ColorAt(3, 0), kInvalidColor);
  const PaintedArea none(0, 5, kBackground);
  EXPECT_EQ(none.Width(), 0);
  EXPECT_EQ(none.Height(), 0);
}

TEST(PaintedArea, OpaquePictureSitsTopLeftAndIsCutAtTheEdges) {
  PaintedArea area(4, 3, kBackground);
  area.DrawOpaque(PlainPicture(2, 5, 0x123456u));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(area.ColorAt(x, y), x < 2 ? 0x123456u : kBackground) << x << ", " << y;
    }
  }
}

// Qt's painter: premultiply, then add the area's colour times (255 - alpha), each
// product x * a rounded as (t + (t >> 8) + 0x80) >> 8 with t = x * a.
TEST(PaintedArea, BlendsAsQtsPainter) {
  struct Case {
    std::vector<std::uint8_t> pixel;
    COLORREF under, expected;
  };
  const Case cases[] = {
      {Pixel(0x12, 0x34, 0x56, 0xFF), kBackground, 0x563412u},    // opaque replaces
      {Pixel(0x12, 0x34, 0x56, 0x00), kBackground, kBackground},  // transparent leaves
      {Pixel(0xFF, 0xFF, 0xFF, 0x00), 0x000000u, 0x000000u},
      {Pixel(0x00, 0x00, 0x00, 0x80), 0xFFFFFFu, 0x7F7F7Fu},  // 255 * 127 / 255
      {Pixel(0xFF, 0x00, 0x00, 0x80), 0x000000u, 0x000080u},  // 255 * 128 / 255
      // red 0 + 239 (240 * 254 / 255 rounds down), green 1 + 239, blue 1 + 239
      {Pixel(0x01, 0xFE, 0x80, 0x01), 0xF0F0F0u, 0xF0F0EFu},
      // red 151 + 7, green 75 + 5, blue 38 + 2
      {Pixel(0xC8, 0x64, 0x32, 0xC0), 0x0A141Eu, 0x28509Eu},
  };
  for (const Case& c : cases) {
    const auto picture = RgbaPicture::FromBytes(1, 1, c.pixel);
    ASSERT_TRUE(picture);
    PaintedArea area(2, 1, c.under);
    area.DrawOver(*picture);
    EXPECT_EQ(area.ColorAt(0, 0), c.expected) << std::hex << c.expected;
    EXPECT_EQ(area.ColorAt(1, 0), c.under);
  }
}

}  // namespace
