// What the pixels of small hand-made files decode to.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "BmpBuilder.h"
#include "bmp/BmpReader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Colors = std::vector<COLORREF>;

constexpr COLORREF kBlack = MakeColorRef(0, 0, 0);
constexpr COLORREF kRed = MakeColorRef(255, 0, 0);
constexpr COLORREF kGreen = MakeColorRef(0, 255, 0);
constexpr COLORREF kBlue = MakeColorRef(0, 0, 255);
// Entry 0 is deliberately not black: pixels that should take palette entry 0 can then be told from
// pixels left at zero.
const Colors kFourColours = {MakeColorRef(10, 20, 30), kRed, kGreen, kBlue};

// A function that returns a value cannot use ASSERT_TRUE, so a refusal is recorded and the
// result's bitmap still returned. The error is dereferenced only on failure, since the streamed
// message is not evaluated otherwise.
bmp::Bitmap Decoded(const BmpBuilder& bmp) {
  bmp::LoadResult result = bmp::DecodeBmp(bmp.Build());
  EXPECT_TRUE(result.Ok()) << "refused, code " << static_cast<int>(result.error->code);
  return result.bitmap;
}

// Colours of a picture given as palette indices, for comparing indexed pictures.
Colors FromIndices(const std::vector<int>& indices, const Colors& palette) {
  Colors colors;
  // The index is not checked against the palette, so the cases may only use 0 to 3 with
  // kFourColours.
  for (const int index : indices) colors.push_back(palette[static_cast<std::size_t>(index)]);
  return colors;
}

// The pixels are stored as given, so the caller pads each row to a multiple of four bytes. Tests
// of other pixel formats start from this too and then overwrite the bit count.
BmpBuilder Rgb24(std::int32_t width, std::int32_t height, Bytes pixels) {
  BmpBuilder bmp;
  bmp.width = width;
  bmp.height = height;
  bmp.pixels = std::move(pixels);
  return bmp;
}

// No bytes at all count as success with an empty picture, whereas a file of a single byte is
// refused as a short read.
TEST(BmpDecode, EmptyFileIsAPictureWithoutPixels) {
  const bmp::LoadResult result = bmp::DecodeBmp({});
  ASSERT_TRUE(result.Ok());
  EXPECT_TRUE(result.bitmap.Empty());
  EXPECT_EQ(result.bitmap.ColorAt(0, 0), kInvalidColor);
}

TEST(BmpDecode, ReadsOutsideThePictureGiveTheInvalidColour) {
  const bmp::Bitmap bitmap = Decoded(Rgb24(2, 1, {0, 0, 0, 0, 0, 0, 0, 0}));
  // For a 2 x 1 picture, x = 2 and y = 1 are the first positions outside, next to the negative and
  // distant ones. The read at (1, 0) afterwards shows that the last valid column still gives its
  // colour.
  const int outside[][2] = {{-1, 0}, {0, -1}, {2, 0}, {0, 1}, {-1, -1}, {1000, 1000}};
  for (const auto& at : outside) EXPECT_EQ(bitmap.ColorAt(at[0], at[1]), kInvalidColor);
  EXPECT_EQ(bitmap.ColorAt(1, 0), kBlack);
}

// Rows of 2 pixels take 6 bytes, padded to 8; stored blue, green, red.
const Bytes kTwoRows24 = {
    0,   0, 255, 0,   255, 0,   0, 0,  // first stored row: red, green
    255, 0, 0,   255, 255, 255, 0, 0,  // second stored row: blue, white
};

// Whole small pictures: how rows, headers, palettes and offsets are laid out.
struct PictureCase {
  const char* name;
  // The builder's width and height also serve as the expected size, so a case that leaves them out
  // relies on the builder's defaults.
  BmpBuilder bmp;
  Colors expected;  // top row first
};

// googletest finds this overload by argument type and prints the case's name where it would
// otherwise dump the bytes of the structure.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

class Picture : public testing::TestWithParam<PictureCase> {};

TEST_P(Picture, DecodesToItsColours) {
  const PictureCase& c = GetParam();
  const bmp::Bitmap bitmap = Decoded(c.bmp);
  EXPECT_EQ(bitmap.Width(), c.bmp.width);
  EXPECT_EQ(bitmap.Height(), std::abs(c.bmp.height));  // positive whatever the row order
  EXPECT_EQ(bitmap.Pixels(), c.expected);
}

// Bottom-up storage puts the second stored row, blue and white, at the top. One-bit pixels can
// address two colours, yet the three-entry palette takes 12 bytes, so the pixels start at 54 + 12
// = 66, and 0b01000000 reads as indices 0, 1. The short core palette has two 3-byte entries and
// ends at 14 + 12 + 6 = 32, where the pixels begin; index 7 lies beyond it and reads black. In the
// 108-byte header case the third mask, blue, covers the high bits, so 0xF800 is pure blue.
INSTANTIATE_TEST_SUITE_P(
    Bmp, Picture,
    testing::Values(PictureCase{"rows_stored_bottom_up",
                                Rgb24(2, 2, kTwoRows24),
                                {kBlue, kWhite, kRed, kGreen}},
                    PictureCase{"negative_height_stores_rows_top_down",
                                Rgb24(2, -2, kTwoRows24),
                                {kRed, kGreen, kBlue, kWhite}},
                    PictureCase{"thirty_two_bits_ignore_the_fourth_byte",
                                {.width = 2,
                                 .bitCount = 32,
                                 .pixels = {0x30, 0x20, 0x10, 0xAB, 0xFF, 0xFF, 0xFF, 0xFF}},
                                {MakeColorRef(0x10, 0x20, 0x30), kWhite}},
                    PictureCase{"bit_fields_inside_a_v4_header_are_used",
                                {.headerSize = 108,
                                 .bitCount = 16,
                                 .compression = 3,
                                 .masks = {0x001F, 0x07E0, 0xF800},  // blue in the high bits
                                 .pixels = {0x00, 0xF8, 0, 0}},
                                {kBlue}},
                    PictureCase{"index_beyond_the_palette_reads_black",
                                {.width = 2,
                                 .bitCount = 8,
                                 .colorsUsed = 2,
                                 .palette = {kWhite, kRed},
                                 .pixels = {1, 200, 0, 0}},
                                {kRed, kBlack}},
                    PictureCase{"palette_longer_than_the_bit_count_allows_is_skipped_over",
                                {.width = 2,
                                 .bitCount = 1,
                                 .colorsUsed = 3,
                                 .palette = {kGreen, kBlue, kRed},
                                 .pixels = {0b01000000, 0, 0, 0}},
                                {kGreen, kBlue}},
                    PictureCase{"core_header_has_three_byte_palette_entries",
                                {.headerSize = 12,
                                 .width = 2,
                                 .bitCount = 1,
                                 .palette = {kRed, kBlue},
                                 .pixels = {0b01000000, 0, 0, 0}},
                                {kRed, kBlue}},
                    PictureCase{"short_core_palette_ends_where_pixels_begin",
                                {.headerSize = 12,
                                 .width = 3,
                                 .bitCount = 8,
                                 .palette = {kRed, kBlue},
                                 .pixels = {1, 0, 7, 0}},
                                {kBlue, kRed, kBlack}},
                    PictureCase{"pixels_start_at_their_offset_after_a_gap",
                                {.pixels = {0, 0, 255, 0}, .pixelOffset = 54 + 100},
                                {kRed}}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct MaskedCase {
  const char* name;
  std::uint16_t bitCount;
  std::uint32_t compression;
  // Red, green, blue, and for compression 6 also alpha. Left empty with compression 0, which for
  // 16 bits means five bits a channel.
  std::vector<std::uint32_t> masks;
  std::uint32_t stored;
  COLORREF expected;
};

void PrintTo(const MaskedCase& c, std::ostream* out) { *out << c.name; }

class MaskedPixel : public testing::TestWithParam<MaskedCase> {};

TEST_P(MaskedPixel, WidensEachChannelToEightBits) {
  const MaskedCase& c = GetParam();
  BmpBuilder bmp = Rgb24(1, 1, {});
  bmp.bitCount = c.bitCount;
  bmp.compression = c.compression;
  bmp.masks = c.masks;
  // Written low byte first: 0x7FFF becomes FF 7F 00 00. A 16-bit pixel uses the first two bytes
  // and the others pad the row; a 32-bit pixel uses all four.
  for (int i = 0; i < 4; ++i) bmp.pixels.push_back(static_cast<std::uint8_t>(c.stored >> (8 * i)));
  EXPECT_EQ(Decoded(bmp).ColorAt(0, 0), c.expected);
}

const std::vector<std::uint32_t> k565 = {0xF800, 0x07E0, 0x001F};
// Red occupies bits 20 to 29, green 10 to 19 and blue 0 to 9.
const std::vector<std::uint32_t> k101010 = {0x3FF00000, 0x000FFC00, 0x000003FF};

// The expected channels are value x 255 / maximum, rounded to nearest. Five-bit 16 gives 16 x 255
// / 31 = 131.6, so 132; six-bit 1 gives 4.05, so 4; four-bit 8 gives 136; ten-bit 512 gives 127.6,
// so 128. Truncating would yield 131 and 127. In 0x5F80 the alpha nibble 5 has no effect on the
// colour.
INSTANTIATE_TEST_SUITE_P(
    Bmp, MaskedPixel,
    testing::Values(
        MaskedCase{"rgb555_white", 16, 0, {}, 0x7FFF, kWhite},
        MaskedCase{"rgb555_unused_bit_ignored", 16, 0, {}, 0xFFFF, kWhite},
        MaskedCase{"rgb555_red", 16, 0, {}, 0x7C00, kRed},
        MaskedCase{"rgb555_mid_blue_rounds", 16, 0, {}, 0x0010, MakeColorRef(0, 0, 132)},
        MaskedCase{"rgb565_white", 16, 3, k565, 0xFFFF, kWhite},
        MaskedCase{"rgb565_full_green", 16, 3, k565, 0x07E0, kGreen},
        MaskedCase{"rgb565_lowest_green", 16, 3, k565, 0x0020, MakeColorRef(0, 4, 0)},
        MaskedCase{
            "zero_mask_reads_0", 16, 3, {0xFF00, 0x00FF, 0}, 0xFFFF, MakeColorRef(255, 255, 0)},
        MaskedCase{"alpha_bit_fields",
                   16,
                   6,
                   {0x0F00, 0x00F0, 0x000F, 0xF000},
                   0x5F80,
                   MakeColorRef(255, 136, 0)},
        MaskedCase{"bgr32_order",
                   32,
                   3,
                   {0x000000FF, 0x0000FF00, 0x00FF0000},
                   0xEE332211,
                   MakeColorRef(0x11, 0x22, 0x33)},
        MaskedCase{"ten_bit_channels", 32, 3, k101010, (1023u << 20) | (512u << 10),
                   MakeColorRef(255, 128, 0)}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct IndexedCase {
  const char* name;
  std::uint16_t bitCount;
  std::int32_t width;
  Bytes row;  // one stored row, padded
  std::vector<int> indices;
};

void PrintTo(const IndexedCase& c, std::ostream* out) { *out << c.name; }

class IndexedRow : public testing::TestWithParam<IndexedCase> {};

TEST_P(IndexedRow, ReadsPackedIndicesFromTheHighBitsFirst) {
  const IndexedCase& c = GetParam();
  BmpBuilder bmp = Rgb24(c.width, 1, c.row);
  bmp.bitCount = c.bitCount;
  // For one-bit pixels this is two entries more than they can address, so that case also needs the
  // pixels to be found after the whole palette.
  bmp.colorsUsed = 4;
  bmp.palette = kFourColours;
  EXPECT_EQ(Decoded(bmp).Pixels(), FromIndices(c.indices, kFourColours));
}

// 0b00011011 splits into 00, 01, 10, 11, giving 0, 1, 2, 3, and the fifth pixel comes from the top
// two bits of the next byte. Likewise 0x31 gives 3 before 1, and the ninth one-bit pixel is the
// top bit of the second byte.
INSTANTIATE_TEST_SUITE_P(
    Bmp, IndexedRow,
    testing::Values(
        IndexedCase{
            "one_bit_nine_wide", 1, 9, {0b10110000, 0b10000000, 0, 0}, {1, 0, 1, 1, 0, 0, 0, 0, 1}},
        IndexedCase{"two_bits", 2, 5, {0b00011011, 0b10000000, 0, 0}, {0, 1, 2, 3, 2}},
        IndexedCase{"four_bits", 4, 3, {0x31, 0x20, 0, 0}, {3, 1, 2}},
        IndexedCase{"eight_bits", 8, 3, {2, 0, 3, 0}, {2, 0, 3}}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct RleCase {
  const char* name;
  std::uint32_t compression;  // 1: RLE8, 2: RLE4
  std::int32_t width;
  std::int32_t height;
  Bytes stream;
  std::vector<int> indices;  // top row first
};

void PrintTo(const RleCase& c, std::ostream* out) { *out << c.name; }

class RlePicture : public testing::TestWithParam<RleCase> {};

TEST_P(RlePicture, PaintsRunsAndLeavesSkippedPixelsAtIndexZero) {
  const RleCase& c = GetParam();
  BmpBuilder bmp = Rgb24(c.width, c.height, c.stream);
  // The bit count has to match the compression; RLE8 with 4-bit pixels is among the refused files.
  bmp.bitCount = c.compression == 1 ? 8 : 4;
  bmp.compression = c.compression;
  bmp.colorsUsed = 4;
  bmp.palette = kFourColours;
  EXPECT_EQ(Decoded(bmp).Pixels(), FromIndices(c.indices, kFourColours));
}

// A literal of three bytes is padded to an even length; the data may then end between commands,
// leaving the top row at 0. After a delta of 9, 9 the run lands outside and paints nothing. A run
// of 5 in a row of 2 paints two pixels and drops the rest, and the next run does not reach the
// upper row either. In RLE4, 0x12 repeated over five pixels gives 1, 2, 1, 2, 1, and a literal of
// three takes 3, 2, 1 and ignores the last nibble.
INSTANTIATE_TEST_SUITE_P(
    Bmp, RlePicture,
    testing::Values(
        // Bottom row: a run, end of line. Middle: delta right 1, one pixel, end
        // of line. Top: a run cut at the row's end, end of bitmap.
        RleCase{"rle8_commands",
                1,
                4,
                3,
                {2, 1, 0, 0, 0, 2, 1, 0, 1, 3, 0, 0, 6, 2, 0, 1},
                {2, 2, 2, 2, 0, 3, 0, 0, 1, 1, 0, 0}},
        RleCase{
            "rle8_literal_then_data_ends", 1, 4, 2, {0, 3, 1, 2, 3, 0}, {0, 0, 0, 0, 1, 2, 3, 0}},
        RleCase{"rle8_delta_out_of_the_picture", 1, 2, 1, {0, 2, 9, 9, 1, 3}, {0, 0}},
        RleCase{"rle8_runs_do_not_wrap", 1, 2, 2, {5, 1, 1, 2, 0, 1}, {0, 0, 1, 1}},
        RleCase{"rle4_run_alternates_nibbles", 2, 5, 1, {5, 0x12, 0, 1}, {1, 2, 1, 2, 1}},
        RleCase{"rle4_literal", 2, 4, 1, {0, 3, 0x32, 0x10, 0, 1}, {3, 2, 1, 0}}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
