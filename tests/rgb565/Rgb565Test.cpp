/*
 * Checks how a colour is packed into 16 bits and then written as text, with worked colours, random
 * colours and all 65536 packed values.
 */
#include "rgb565/Rgb565.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace {

std::string TextOf(COLORREF color) {
  // One char more than the text, for the zero after the comma.
  char text[kRgb565TextLength + 1];
  FormatRgb565(PackRgb565(color), text);
  return std::string(text, kRgb565TextLength);
}

TEST(Rgb565, WorkedColoursGiveTheirTexts) {
  struct Case {
    COLORREF color;
    const char* text;
  };
  // 0x00336699 has red 0x99, green 0x66 and blue 0x33, which become 0x9800, 0x0320 and 0x0006,
  // together 0x9B26.
  const Case cases[] = {
      {0x000000FF, "0xF800,"},  // the low byte's leading zero
      {0x0000FF00, "0x07E0,"},  // the high byte's leading zero
      {0x00FF0000, "0x001F,"}, {kWhite, "0xFFFF,"},     {0x00000000, "0x0000,"},
      {0x00336699, "0x9B26,"}, {0x00C0C0C0, "0xC618,"}, {kInvalidColor, "0xFFFF,"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextOf(c.color), c.text) << std::hex << c.color;
  }
}

TEST(Rgb565, PackingKeepsTheTopBitsOfEachColour) {
  std::mt19937 random(565);
  for (int i = 0; i < 10000; ++i) {
    // The random top byte stays in, while the expected value leaves it out, so packing has to
    // ignore it.
    const auto color = static_cast<COLORREF>(random());
    const unsigned red = color & 0xFF, green = (color >> 8) & 0xFF, blue = (color >> 16) & 0xFF;
    const unsigned expected = ((red & 0xF8) << 8) | ((green & 0xFC) << 3) | (blue >> 3);
    ASSERT_EQ(PackRgb565(color), expected) << std::hex << color;
  }
}

TEST(Rgb565, FormatsEveryValueAsUpperCaseHex) {
  for (unsigned value = 0; value <= 0xFFFF; ++value) {
    char expected[16];
    std::snprintf(expected, sizeof expected, "0x%04X,", value);
    char text[kRgb565TextLength + 1];
    FormatRgb565(static_cast<std::uint16_t>(value), text);
    ASSERT_EQ(std::string(text), expected);  // the char after the comma is a NUL
  }
}

}  // namespace
