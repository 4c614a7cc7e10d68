// The mask text the converter's tests expect, pinned to text written out by hand: a
// fault here would pass as the product's.
#include "MaskText.h"

#include <gtest/gtest.h>

#include <string>

#include "FakePicture.h"
#include "NamedColors.h"

namespace {

const std::string kAllSet = "0xFFFFFFFF, //11111111111111111111111111111111";
const std::string kAllClear = "0x00000000, //00000000000000000000000000000000";

std::string Lines(const std::string& line, int times, const std::string& lineEnd = "\n") {
  std::string text;
  for (int i = 0; i < times; ++i) text += line + lineEnd;
  return text;
}

TEST(MaskText, APictureNarrowerAndShorterThanTheMaskSetsEverythingOutsideIt) {
  // 30 x 3: the last two columns and all rows from the fourth lie outside.
  const FakePicture picture(30, 3, [](int x, int y) {
    if (y == 0) return x == 0 ? kBlack : x == 29 ? 0x00FEFFFFu : kWhite;
    if (y == 1) return x >= 4 && x <= 7 ? kRed : kWhite;
    return x == 1 ? kWhite : 0x01FFFFFFu;  // white but for a byte above the colour
  });
  EXPECT_EQ(MaskText(picture),
            "{\n"
            "0x80000007, //10000000000000000000000000000111\n"
            "0x0F000003, //00001111000000000000000000000011\n"
            "0xBFFFFFFF, //10111111111111111111111111111111\n" +
                Lines(kAllSet, 29) + "}\n");
}

TEST(MaskText, APictureLargerThanTheMaskIsReadOnlyInItsCorner) {
  const FakePicture picture(40, 40, [](int x, int y) {
    return (x == 31 && y == 31) || x == 32 || y == 32 ? kBlack : kWhite;
  });
  EXPECT_EQ(MaskText(picture, "\r\n"),
            "{\r\n" + Lines(kAllClear, 31, "\r\n") +
                "0x00000001, //00000000000000000000000000000001\r\n}\r\n");
}

}  // namespace
