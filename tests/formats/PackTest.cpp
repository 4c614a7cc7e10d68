#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "formats/Encode.h"

namespace formats {
namespace {

// Tiny pictures' values, each laid out in one encoding, with the bytes worked out by hand
// from the drawings of docs/formats.md.
struct PackCase {
  std::string name;
  Encoding encoding;
  int width;
  int height;
  std::vector<std::uint32_t> values;  // row after row
  std::vector<std::uint8_t> bytes;
};
void PrintTo(const PackCase& c, std::ostream* out) { *out << c.name; }

Encoding Small(PixelFormat format, Layout layout, BitOrder order) {
  Encoding encoding;
  encoding.format = format;
  encoding.layout = layout;
  encoding.bitOrder = order;
  return encoding;
}

Encoding Whole(PixelFormat format, Layout layout, ByteOrder order) {
  Encoding encoding;
  encoding.format = format;
  encoding.layout = layout;
  encoding.byteOrder = order;
  return encoding;
}

using enum PixelFormat;
using enum Layout;
using enum BitOrder;
using enum ByteOrder;

// mono 3 x 2:  1 0 1 / 0 1 1
const std::vector<std::uint32_t> kMono3x2{1, 0, 1, 0, 1, 1};
// mono 9 x 3: a row spans two bytes.
const std::vector<std::uint32_t> kMono9x3{1, 0, 0, 0, 0, 0, 0, 1, 1,  //
                                          0, 1, 0, 0, 0, 0, 0, 0, 0,  //
                                          1, 1, 1, 1, 0, 0, 0, 0, 1};
// mono 2 x 9: a column spans two pages.
const std::vector<std::uint32_t> kMono2x9{1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1};
// grey2 3 x 2: 3 0 2 / 1 2 3; grey4 3 x 2: F 1 A / 0 7 5
const std::vector<std::uint32_t> kGrey2Values{3, 0, 2, 1, 2, 3};
const std::vector<std::uint32_t> kGrey4Values{0xF, 0x1, 0xA, 0x0, 0x7, 0x5};
// grey2 1 x 5: two pages of four pixels.
const std::vector<std::uint32_t> kGrey2Tall{1, 2, 3, 0, 2};
const std::vector<std::uint32_t> kRgb565Values{0xF800, 0x07E0, 0x001F, 0x1234, 0xABCD, 0x0000};

const std::vector<PackCase> kCases{
    {"MonoRowsMsb", Small(kMono, kRows, kMsb), 3, 2, kMono3x2, {0xA0, 0x60}},
    {"MonoRowsLsb", Small(kMono, kRows, kLsb), 3, 2, kMono3x2, {0x05, 0x06}},
    {"MonoColumnsMsb", Small(kMono, kColumns, kMsb), 3, 2, kMono3x2, {0x80, 0x40, 0xC0}},
    {"MonoColumnsLsb", Small(kMono, kColumns, kLsb), 3, 2, kMono3x2, {0x01, 0x02, 0x03}},
    {"MonoPages", Small(kMono, kPages, kMsb), 3, 2, kMono3x2, {0x01, 0x02, 0x03}},
    {"MonoWideRowsMsb",
     Small(kMono, kRows, kMsb),
     9,
     3,
     kMono9x3,
     {0x81, 0x80, 0x40, 0x00, 0xF0, 0x80}},
    {"MonoWideRowsLsb",
     Small(kMono, kRows, kLsb),
     9,
     3,
     kMono9x3,
     {0x81, 0x01, 0x02, 0x00, 0x0F, 0x01}},
    {"MonoWideColumnsMsb",
     Small(kMono, kColumns, kMsb),
     9,
     3,
     kMono9x3,
     {0xA0, 0x60, 0x20, 0x20, 0x00, 0x00, 0x00, 0x80, 0xA0}},
    {"MonoWideColumnsLsb",
     Small(kMono, kColumns, kLsb),
     9,
     3,
     kMono9x3,
     {0x05, 0x06, 0x04, 0x04, 0x00, 0x00, 0x00, 0x01, 0x05}},
    {"MonoTallPages", Small(kMono, kPages, kLsb), 2, 9, kMono2x9, {0x81, 0x02, 0x01, 0x01}},
    {"MonoTallColumnsMsb", Small(kMono, kColumns, kMsb), 2, 9, kMono2x9, {0x81, 0x80, 0x40, 0x80}},
    {"Grey2RowsMsb", Small(kGrey2, kRows, kMsb), 3, 2, kGrey2Values, {0xC8, 0x6C}},
    {"Grey2RowsLsb", Small(kGrey2, kRows, kLsb), 3, 2, kGrey2Values, {0x23, 0x39}},
    {"Grey2ColumnsMsb", Small(kGrey2, kColumns, kMsb), 3, 2, kGrey2Values, {0xD0, 0x20, 0xB0}},
    {"Grey2ColumnsLsb", Small(kGrey2, kColumns, kLsb), 3, 2, kGrey2Values, {0x07, 0x08, 0x0E}},
    {"Grey2Pages", Small(kGrey2, kPages, kMsb), 3, 2, kGrey2Values, {0x07, 0x08, 0x0E}},
    {"Grey2TallPages", Small(kGrey2, kPages, kMsb), 1, 5, kGrey2Tall, {0x39, 0x02}},
    {"Grey4RowsMsb", Small(kGrey4, kRows, kMsb), 3, 2, kGrey4Values, {0xF1, 0xA0, 0x07, 0x50}},
    {"Grey4RowsLsb", Small(kGrey4, kRows, kLsb), 3, 2, kGrey4Values, {0x1F, 0x0A, 0x70, 0x05}},
    {"Grey4ColumnsMsb", Small(kGrey4, kColumns, kMsb), 3, 2, kGrey4Values, {0xF0, 0x17, 0xA5}},
    {"Grey4ColumnsLsb", Small(kGrey4, kColumns, kLsb), 3, 2, kGrey4Values, {0x0F, 0x71, 0x5A}},
    {"Grey4Pages", Small(kGrey4, kPages, kMsb), 3, 2, kGrey4Values, {0x0F, 0x71, 0x5A}},
    {"Grey8Rows",
     Whole(kGrey8, kRows, kBig),
     3,
     2,
     {0x10, 0x20, 0x30, 0x40, 0x50, 0x60},
     {0x10, 0x20, 0x30, 0x40, 0x50, 0x60}},
    {"Grey8Columns",
     Whole(kGrey8, kColumns, kBig),
     3,
     2,
     {0x10, 0x20, 0x30, 0x40, 0x50, 0x60},
     {0x10, 0x40, 0x20, 0x50, 0x30, 0x60}},
    {"Rgb332Rows", Whole(kRgb332, kRows, kLittle), 2, 1, {0xE3, 0x1C}, {0xE3, 0x1C}},
    {"Rgb444Little", Whole(kRgb444, kRows, kLittle), 1, 1, {0x0ABC}, {0xBC, 0x0A}},
    {"Rgb444Big", Whole(kRgb444, kRows, kBig), 1, 1, {0x0ABC}, {0x0A, 0xBC}},
    {"Rgb565RowsLittle",
     Whole(kRgb565, kRows, kLittle),
     3,
     2,
     kRgb565Values,
     {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0x34, 0x12, 0xCD, 0xAB, 0x00, 0x00}},
    {"Rgb565RowsBig",
     Whole(kRgb565, kRows, kBig),
     3,
     2,
     kRgb565Values,
     {0xF8, 0x00, 0x07, 0xE0, 0x00, 0x1F, 0x12, 0x34, 0xAB, 0xCD, 0x00, 0x00}},
    {"Rgb565ColumnsLittle",
     Whole(kRgb565, kColumns, kLittle),
     3,
     2,
     kRgb565Values,
     {0x00, 0xF8, 0x34, 0x12, 0xE0, 0x07, 0xCD, 0xAB, 0x1F, 0x00, 0x00, 0x00}},
    {"Rgb565ColumnsBig",
     Whole(kRgb565, kColumns, kBig),
     3,
     2,
     kRgb565Values,
     {0xF8, 0x00, 0x12, 0x34, 0x07, 0xE0, 0xAB, 0xCD, 0x00, 0x1F, 0x00, 0x00}},
    {"Rgb666Little", Whole(kRgb666, kRows, kLittle), 1, 1, {0xFC0054}, {0x54, 0x00, 0xFC}},
    {"Rgb666Big", Whole(kRgb666, kRows, kBig), 1, 1, {0xFC0054}, {0xFC, 0x00, 0x54}},
    {"Rgb888Little",
     Whole(kRgb888, kRows, kLittle),
     2,
     1,
     {0x123456, 0xABCDEF},
     {0x56, 0x34, 0x12, 0xEF, 0xCD, 0xAB}},
    {"Rgb888Big",
     Whole(kRgb888, kRows, kBig),
     2,
     1,
     {0x123456, 0xABCDEF},
     {0x12, 0x34, 0x56, 0xAB, 0xCD, 0xEF}},
    {"Argb8888Little",
     Whole(kArgb8888, kRows, kLittle),
     1,
     1,
     {0xFF102030},
     {0x30, 0x20, 0x10, 0xFF}},
    {"Argb8888Big", Whole(kArgb8888, kRows, kBig), 1, 1, {0xFF102030}, {0xFF, 0x10, 0x20, 0x30}},
};

class Packing : public testing::TestWithParam<PackCase> {};

TEST_P(Packing, LaysOutTheBytesAndReadsThemBack) {
  const PackCase& c = GetParam();
  const Levels levels{c.width, c.height, c.values};
  EXPECT_EQ(Pack(levels, c.encoding), c.bytes);
  EXPECT_EQ(PackedSize(c.width, c.height, c.encoding), static_cast<std::int64_t>(c.bytes.size()));
  const Levels back = Unpack(c.bytes, c.width, c.height, c.encoding);
  EXPECT_EQ(back.width, c.width);
  EXPECT_EQ(back.height, c.height);
  EXPECT_EQ(back.values, c.values);
}

INSTANTIATE_TEST_SUITE_P(Formats, Packing, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PackCase>& param) {
                           return param.param.name;
                         });

TEST(Unpacking, RefusesBytesOfAnotherSize) {
  const Encoding mono = Small(kMono, kRows, kMsb);
  const std::vector<std::uint8_t> threeBytes{1, 2, 3};
  EXPECT_TRUE(Unpack(threeBytes, 3, 2, mono).values.empty());
  EXPECT_TRUE(Unpack({}, 0, 0, mono).values.empty());
}

}  // namespace
}  // namespace formats
