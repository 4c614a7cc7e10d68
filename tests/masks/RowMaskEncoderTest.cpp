/*
 * Feeds EncodeRowMasks pictures whose pixels come from small functions and compares the lines it
 * returns: an opening brace, 32 row lines and a closing brace, so row y stands at index y + 1.
 * Column 0 is the highest bit of a row's mask, and a bit is clear only where the pixel is pure
 * white.
 */
#include "masks/RowMaskEncoder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FakePicture.h"
#include "NamedColors.h"

namespace {

const std::string kAllSet = "0xFFFFFFFF, //11111111111111111111111111111111";
const std::string kAllClear = "0x00000000, //00000000000000000000000000000000";

std::vector<std::string> Framed(const std::vector<std::string>& rows) {
  std::vector<std::string> lines{"{"};
  lines.insert(lines.end(), rows.begin(), rows.end());
  lines.emplace_back("}");
  return lines;
}

struct RowCase {
  std::set<int> blackColumns;
  std::string line;
};

TEST(RowMaskEncoder, RowsFromSetColumns) {
  // Column x sets bit 31 - x: columns 0, 1 and 31 give 0x80000000 + 0x40000000 + 0x00000001 =
  // 0xC0000001.
  const std::vector<RowCase> cases = {
      {{0, 1, 31}, "0xC0000001, //11000000000000000000000000000001"},
      {{}, kAllClear},
      {{31}, "0x00000001, //00000000000000000000000000000001"},
      {{0}, "0x80000000, //10000000000000000000000000000000"},
      {{28, 29, 30, 31}, "0x0000000F, //00000000000000000000000000001111"},
      {{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
       "0x00FFFF00, //00000000111111111111111100000000"},
  };
  for (const auto& c : cases) {
    FakePicture picture(32, 32,
                        [&c](int x, int) { return c.blackColumns.count(x) ? kBlack : kWhite; });
    const auto lines = EncodeRowMasks(picture);
    // ASSERT, not EXPECT: with fewer lines the loop below would index past the end.
    ASSERT_EQ(lines.size(), 34u);
    for (std::size_t y = 0; y < 32; ++y) EXPECT_EQ(lines[1 + y], c.line) << "row " << y;
  }
}

TEST(RowMaskEncoder, WholePictures) {
  const std::vector<std::string> white(32, kAllClear);
  const std::vector<std::string> black(32, kAllSet);
  std::vector<std::string> smallWhite(16, "0x0000FFFF, //00000000000000001111111111111111");
  // Pixels outside the picture count as set. Rows 0 to 15 therefore have only columns 16 to 31
  // set, and the 16 rows added here are set throughout.
  smallWhite.resize(32, kAllSet);

  EXPECT_EQ(EncodeRowMasks(PlainPicture(32, 32, kWhite)), Framed(white));
  EXPECT_EQ(EncodeRowMasks(PlainPicture(32, 32, kBlack)), Framed(black));
  EXPECT_EQ(EncodeRowMasks(PlainPicture(16, 16, kWhite)), Framed(smallWhite));
  EXPECT_EQ(EncodeRowMasks(PlainPicture(0, 0, kWhite)), Framed(black));
  EXPECT_EQ(EncodeRowMasks(PlainPicture(32, 0, kWhite)), Framed(black));
}

TEST(RowMaskEncoder, OnlyPureWhiteIsClear) {
  // The first three fall one short of white in a single channel. 0x01FFFFFF has all three channels
  // full and differs only in the top byte, so comparing just the low 24 bits would fail here.
  for (COLORREF colour :
       {0x00FEFFFFu, 0x00FFFFFEu, 0x00FFFEFFu, 0x01FFFFFFu, kInvalidColor, 0x00808080u}) {
    FakePicture picture(32, 32, [colour](int x, int) { return x == 0 ? colour : kWhite; });
    EXPECT_EQ(EncodeRowMasks(picture)[1], "0x80000000, //10000000000000000000000000000000")
        << std::hex << colour;
  }
}

TEST(RowMaskEncoder, ReadsOnlyTheTopLeftBlockOncePerPixel) {
  std::set<std::pair<int, int>> seen;
  int calls = 0;
  FakePicture picture(100, 100, [&](int x, int y) {
    ++calls;
    seen.insert({x, y});
    return x >= 32 || y >= 32 ? kBlack : kWhite;
  });
  const auto lines = EncodeRowMasks(picture);
  EXPECT_EQ(lines, Framed(std::vector<std::string>(32, kAllClear)));
  // 32 x 32 calls that hit 1024 different pairs leave no room for a repeated read.
  EXPECT_EQ(calls, 1024);
  EXPECT_EQ(seen.size(), 1024u);
  EXPECT_EQ(*seen.rbegin(), std::make_pair(31, 31));
}

TEST(RowMaskEncoder, RowsStartAfreshAndEncodingsRepeat) {
  // A diagonal: each row has exactly one bit, so anything carried over would show.
  FakePicture diagonal(32, 32, [](int x, int y) { return x == y ? kBlack : kWhite; });
  const auto first = EncodeRowMasks(diagonal);
  EXPECT_EQ(first[1], "0x80000000, //10000000000000000000000000000000");
  EXPECT_EQ(first[2], "0x40000000, //01000000000000000000000000000000");
  // Index 17 is row 16, whose bit is 31 - 16 = 15, or 0x8000.
  EXPECT_EQ(first[17], "0x00008000, //00000000000000001000000000000000");
  EXPECT_EQ(first[32], "0x00000001, //00000000000000000000000000000001");
  EXPECT_EQ(EncodeRowMasks(diagonal), first);
}

}  // namespace
