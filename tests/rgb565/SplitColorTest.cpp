/*
 * Checks that SplitColor takes red from the lowest byte, green from the second and blue from the
 * third.
 */
#include "rgb565/SplitColor.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitColor, TakesTheLowThreeBytesApartAndIgnoresTheTopOne) {
  struct Case {
    COLORREF color;
    int red, green, blue;
  };
  // In 0x7F000000 only the top byte is set, so all parts are 0.
  const Case cases[] = {
      {0x00123456, 0x56, 0x34, 0x12},
      {kWhite, 255, 255, 255},
      {kInvalidColor, 255, 255, 255},
      {0x7F000000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const RgbTriple rgb = SplitColor(c.color);
    EXPECT_EQ(rgb.Red, c.red) << std::hex << c.color;
    EXPECT_EQ(rgb.Green, c.green) << std::hex << c.color;
    EXPECT_EQ(rgb.Blue, c.blue) << std::hex << c.color;
  }
}

}  // namespace
