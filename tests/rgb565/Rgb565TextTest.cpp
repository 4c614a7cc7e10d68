#include "rgb565/Rgb565Text.h"

#include <gtest/gtest.h>

#include <string>

#include "FakePicture.h"

namespace {

// Small areas whose text is written out here in full: columns from the left, each from
// the top, a carriage return after every 15th value.
TEST(Rgb565Text, IsTheColumnsOfTheAreaAsWrittenOut) {
  struct Case {
    const char* what;
    FakePicture area;
    std::string expected;
  };
  const COLORREF red = 0x000000FF, green = 0x0000FF00, blue = 0x00FF0000, mixed = 0x00336699;
  const Case cases[] = {
      {"2 x 2: columns first",
       FakePicture(
           2, 2,
           [&](int x, int y) { return x == 0 ? (y == 0 ? red : green) : (y == 0 ? blue : mixed); }),
       "0xF800,0x07E0,0x001F,0x9B26,"},
      {"16 x 1: the 15th value ends a line, the 16th follows it",
       FakePicture(16, 1, [&](int x, int) { return x == 15 ? red : kInvalidColor; }),
       "0xFFFF,0xFFFF,0xFFFF,0xFFFF,0xFFFF,0xFFFF,0xFFFF,0xFFFF,0xFFFF,0xFFFF,"
       "0xFFFF,0xFFFF,0xFFFF,0xFFFF,0xFFFF,\r0xF800,"},
      {"5 x 3: fifteen values, the file ends with the line end", PlainPicture(5, 3, 0x00C0C0C0),
       "0xC618,0xC618,0xC618,0xC618,0xC618,0xC618,0xC618,0xC618,0xC618,0xC618,"
       "0xC618,0xC618,0xC618,0xC618,0xC618,\r"},
      {"no pixels", PlainPicture(0, 176, red), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Rgb565Text(c.area), c.expected) << c.what;
}

// The display's area: 23232 values, the separator right after the 11616th (the last of
// column 65, which is the 6th value of line 775), 164186 bytes in all, the last line of
// 12 values without a line end.
TEST(Rgb565Text, PutsTheSeparatorAfterTheLeftHalfOfTheDisplay) {
  const FakePicture area(132, 176, [](int x, int) { return x < 66 ? 0x00000000u : 0x00FFFFFFu; });
  const std::string text = Rgb565Text(area);
  ASSERT_EQ(text.size(), 164186u);
  const std::string line775 =
      "0x0000,0x0000,0x0000,0x0000,0x0000,0x0000, Trennzeichen "
      "0xFFFF,0xFFFF,0xFFFF,0xFFFF,0xFFFF,0xFFFF,0xFFFF,0xFFFF,0xFFFF,\r";
  // 774 lines of 15 values, each 15 x 7 bytes and a carriage return.
  EXPECT_EQ(text.substr(774u * 106u, line775.size()), line775);
  EXPECT_EQ(text.find(" Trennzeichen "), text.rfind(" Trennzeichen "));
  // The last line: twelve values and no line end.
  std::string last = "\r";
  for (int value = 0; value < 12; ++value) last += "0xFFFF,";
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

}  // namespace
