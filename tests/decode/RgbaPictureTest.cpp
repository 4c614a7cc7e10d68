#include "decode/RgbaPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(RgbaPicture, TakesOnlyBytesThatHoldExactlyItsPixels) {
  struct Case {
    int width, height;
    std::size_t bytes;
    bool taken;
  };
  const Case cases[] = {{2, 3, 24, true},  {0, 0, 0, true},     {0, 5, 0, true}, {2, 3, 23, false},
                        {2, 3, 25, false}, {-1, -4, 16, false}, {1, 1, 0, false}};
  for (const Case& c : cases) {
    const auto picture =
        RgbaPicture::FromBytes(c.width, c.height, std::vector<std::uint8_t>(c.bytes));
    EXPECT_EQ(picture.has_value(), c.taken) << c.width << " x " << c.height << ", " << c.bytes;
  }
}

TEST(RgbaPicture, ReadsColoursWithoutAlphaRowsFromTheTop) {
  // 2 x 2: red opaque, green half, blue transparent, white transparent.
  const auto picture = RgbaPicture::FromBytes(
      2, 2, {0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0x80, 0, 0, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->ColorAt(0, 0), 0x0000FFu);
  EXPECT_EQ(picture->ColorAt(1, 0), 0x00FF00u);
  EXPECT_EQ(picture->ColorAt(0, 1), 0xFF0000u);
  EXPECT_EQ(picture->ColorAt(1, 1), kWhite);  // transparent white is still white
  EXPECT_EQ(picture->AlphaAt(1, 0), 0x80);
  EXPECT_EQ(picture->AlphaAt(1, 1), 0);
  for (const auto& [x, y] : {std::pair{-1, 0}, {2, 0}, {0, 2}, {0, -1}}) {
    EXPECT_EQ(picture->ColorAt(x, y), kInvalidColor);
    EXPECT_EQ(picture->AlphaAt(x, y), 0);
  }
}

}  // namespace
