// Decoding only a top-left region: the region holds exactly the whole
// picture's corner, and the verdict does not depend on the region.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "BmpBuilder.h"
#include "Refusal.h"
#include "bmp/BmpReader.h"

namespace {

using bmp::ErrorCode;
using bmp::Region;

constexpr Region kPreview{62, 62};        // maskcraft's
constexpr Region kPictureArea{132, 176};  // panelcast's

// A picture whose every stored byte, padding included, differs from its
// neighbours, so that a row or a column read from the wrong place shows.
BmpBuilder Patterned(std::uint16_t bitCount, std::int32_t width, std::int32_t height) {
  BmpBuilder bmp{.width = width, .height = height, .bitCount = bitCount};
  if (bitCount <= 8) {
    for (std::uint32_t i = 0; i < (1u << bitCount); ++i) {
      bmp.palette.push_back(MakeColorRef(static_cast<std::uint8_t>(i * 37),
                                         static_cast<std::uint8_t>(255 - i),
                                         static_cast<std::uint8_t>(i * 11 + 5)));
    }
  }
  const std::int64_t stride = (std::int64_t{width} * bitCount + 31) / 32 * 4;
  const std::int64_t rows = height < 0 ? -std::int64_t{height} : height;
  for (std::int64_t i = 0; i < stride * rows; ++i) {
    bmp.pixels.push_back(static_cast<std::uint8_t>(i * 31 + i / 7));
  }
  return bmp;
}

BmpBuilder Rle(std::uint32_t compression, std::int32_t width, std::int32_t height, Bytes stream) {
  return BmpBuilder{.width = width,
                    .height = height,
                    .bitCount = static_cast<std::uint16_t>(compression == 1 ? 8 : 4),
                    .compression = compression,
                    .colorsUsed = 4,
                    .palette = {MakeColorRef(10, 20, 30), MakeColorRef(255, 0, 0),
                                MakeColorRef(0, 255, 0), MakeColorRef(0, 0, 255)},
                    .pixels = std::move(stream)};
}

// Passes when part stores region cut to the picture, and each of its pixels
// reads as in the whole picture.
testing::AssertionResult IsCornerOf(const bmp::Bitmap& part, const bmp::Bitmap& whole,
                                    Region region) {
  const Region stored = bmp::ClipRegion(region, whole.Width(), whole.Height());
  if (part.Width() != whole.Width() || part.Height() != whole.Height()) {
    return testing::AssertionFailure() << "the picture's size differs";
  }
  if (part.StoredWidth() != stored.columns || part.StoredHeight() != stored.rows ||
      part.Pixels().size() != static_cast<std::size_t>(stored.columns * stored.rows)) {
    return testing::AssertionFailure()
           << "stores " << part.StoredWidth() << " x " << part.StoredHeight() << ", not "
           << stored.columns << " x " << stored.rows;
  }
  for (std::int64_t y = 0; y < stored.rows; ++y) {
    for (std::int64_t x = 0; x < stored.columns; ++x) {
      if (part.ColorAt(x, y) != whole.ColorAt(x, y)) {
        return testing::AssertionFailure() << "differs at (" << x << ", " << y << ")";
      }
    }
  }
  return testing::AssertionSuccess();
}

struct CornerCase {
  const char* name;
  BmpBuilder bmp;
  Region region;
};

void PrintTo(const CornerCase& c, std::ostream* out) { *out << c.name; }

class Corner : public testing::TestWithParam<CornerCase> {};

TEST_P(Corner, HoldsThePixelsOfTheWholePicture) {
  const Bytes file = GetParam().bmp.Build();
  const bmp::LoadResult whole = bmp::DecodeBmp(file);
  const bmp::LoadResult part = bmp::DecodeBmp(file, GetParam().region);
  ASSERT_TRUE(whole.Ok() && part.Ok());
  EXPECT_TRUE(IsCornerOf(part.bitmap, whole.bitmap, GetParam().region));
  EXPECT_EQ(part.bitmap.ColorAt(-1, 0), kInvalidColor);
  EXPECT_EQ(part.bitmap.ColorAt(0, part.bitmap.Height()), kInvalidColor);
}

INSTANTIATE_TEST_SUITE_P(
    Bmp, Corner,
    testing::Values(
        CornerCase{"larger_than_the_region_bottom_up", Patterned(24, 70, 80), kPreview},
        CornerCase{"larger_than_the_region_top_down", Patterned(24, 70, -80), kPreview},
        CornerCase{"smaller_than_the_region", Patterned(24, 5, 3), kPictureArea},
        CornerCase{"only_wider_than_the_region", Patterned(24, 200, 10), kPictureArea},
        CornerCase{"only_taller_than_the_region", Patterned(24, 10, -200), kPictureArea},
        CornerCase{"one_bit_cut_inside_a_byte", Patterned(1, 40, 7), Region{11, 3}},
        CornerCase{"two_bits_cut_inside_a_byte", Patterned(2, 21, -7), Region{7, 5}},
        CornerCase{"four_bits_cut_inside_a_byte", Patterned(4, 9, 6), Region{3, 4}},
        CornerCase{"eight_bits", Patterned(8, 33, 9), Region{17, 2}},
        CornerCase{"sixteen_bits", Patterned(16, 15, -4), Region{14, 3}},
        CornerCase{"thirty_two_bits", Patterned(32, 8, 8), Region{1, 8}},
        CornerCase{"one_pixel", Patterned(24, 9, 9), Region{1, 1}},
        CornerCase{"nothing", Patterned(24, 9, 9), Region{0, 5}},
        CornerCase{"negative_counts_are_nothing", Patterned(8, 9, 9), Region{-3, 4}},
        CornerCase{"whole_picture", Patterned(4, 9, 9), bmp::kWholePicture},
        CornerCase{"rle_larger_than_the_region",
                   Rle(1, 300, 200, {0, 2, 60, 150, 255, 3, 0, 2, 0, 49, 5, 1, 0, 1}), kPreview}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Rows of 6000 bytes are fetched ten or eleven at a time, for the whole
// picture as for a region, so here the pixels are checked against their stored
// bytes.
TEST(BmpRegion, RowsFetchedAFewAtATimeKeepTheirPlaces) {
  constexpr std::int32_t kWidth = 2000;
  constexpr std::size_t kStride = kWidth * 3;
  for (const std::int32_t height : {31, -31}) {
    const BmpBuilder bmp = Patterned(24, kWidth, height);
    for (const Region region : {Region{62, 25}, bmp::kWholePicture}) {
      const bmp::LoadResult result = bmp::DecodeBmp(bmp.Build(), region);
      ASSERT_TRUE(result.Ok());
      const bmp::Bitmap& bitmap = result.bitmap;
      for (int y = 0; y < bitmap.StoredHeight(); ++y) {
        const auto stored = static_cast<std::size_t>(height < 0 ? y : 30 - y);
        for (int x = 0; x < bitmap.StoredWidth(); ++x) {
          const std::uint8_t* pixel =
              &bmp.pixels[stored * kStride + 3 * static_cast<std::size_t>(x)];
          ASSERT_EQ(bitmap.ColorAt(x, y), MakeColorRef(pixel[2], pixel[1], pixel[0]))
              << "height " << height << ", region " << region.columns << " x " << region.rows
              << ", at " << x << ", " << y;
        }
      }
    }
  }
}

struct RleRegionCase {
  const char* name;
  BmpBuilder bmp;
  Region region;
  std::vector<int> indices;  // the region's palette indices, top row first
};

void PrintTo(const RleRegionCase& c, std::ostream* out) { *out << c.name; }

class RleRegion : public testing::TestWithParam<RleRegionCase> {};

TEST_P(RleRegion, KeepsWhatTheStreamPaintsInsideTheRegion) {
  const RleRegionCase& c = GetParam();
  const Bytes file = c.bmp.Build();
  const bmp::LoadResult whole = bmp::DecodeBmp(file);
  const bmp::LoadResult part = bmp::DecodeBmp(file, c.region);
  ASSERT_TRUE(whole.Ok() && part.Ok());
  std::vector<COLORREF> expected;
  for (const int index : c.indices)
    expected.push_back(c.bmp.palette.at(static_cast<std::size_t>(index)));
  EXPECT_EQ(part.bitmap.Pixels(), expected);
  EXPECT_TRUE(IsCornerOf(part.bitmap, whole.bitmap, c.region));
}

// 6 x 4 pictures and their top-left 3 x 2: the stream starts at the bottom
// row, so the region's rows are the last it paints.
INSTANTIATE_TEST_SUITE_P(
    Bmp, RleRegion,
    testing::Values(
        // Delta to (2, top row), then a run of three that leaves the region after one.
        RleRegionCase{"delta_into_the_region_then_run_out_of_it",
                      Rle(1, 6, 4, {0, 2, 2, 3, 3, 1, 0, 1}),
                      Region{3, 2},
                      {0, 0, 1, 0, 0, 0}},
        // Second row from the top: a run, a delta out of the region's columns
        // and a run cut at the picture's edge; top row: a literal across the edge.
        RleRegionCase{
            "delta_out_of_the_region_and_literal_across_its_edge",
            Rle(1, 6, 4, {0, 0, 0, 0, 2, 2, 0, 2, 3, 0, 2, 3, 0, 0, 0, 4, 1, 2, 3, 1, 0, 1}),
            Region{3, 2},
            {1, 2, 3, 2, 2, 0}},
        RleRegionCase{"end_of_bitmap_before_the_region_rows",
                      Rle(1, 6, 4, {6, 3, 0, 1}),
                      Region{3, 2},
                      {0, 0, 0, 0, 0, 0}},
        // A delta from the region's lower row up past the picture's top ends
        // the picture; the run after it is never painted.
        RleRegionCase{"delta_across_the_top_edge",
                      Rle(1, 6, 4, {0, 2, 0, 2, 4, 1, 0, 2, 0, 5, 3, 2}),
                      Region{3, 2},
                      {0, 0, 0, 1, 1, 1}},
        RleRegionCase{"rle4_run_across_the_edge_keeps_its_nibble_order",
                      Rle(2, 6, 1, {0, 2, 1, 0, 4, 0x32, 0, 1}),
                      Region{3, 1},
                      {0, 3, 2}},
        RleRegionCase{"rle4_literal_across_the_edge",
                      Rle(2, 6, 1, {0, 5, 0x12, 0x31, 0x20, 0, 0, 1}),
                      Region{3, 1},
                      {1, 2, 3}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The verdict does not depend on the region: a file is refused for what is wrong
// anywhere in it, and a region only for being too large itself.
std::vector<RefusalCase> RegionRefusalCases() {
  // 8 x 8, 24 bits: rows of 24 bytes without padding after the 54-byte headers.
  const Bytes bottomUp = Patterned(24, 8, 8).Build();
  const Bytes topDown = Patterned(24, 8, -8).Build();
  const Region corner{4, 4};
  const std::size_t topRow = 54 + 7 * 24;                              // in the bottom-up file
  const Bytes rleStream = {0, 2, 0, 3, 3, 1, 0, 4, 1, 2, 3, 0, 0, 1};  // paints the top row
  const std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
  return {
      // The whole picture's pixels must be in the file, wherever the cut is.
      {"cut_inside_the_region", Truncated(bottomUp, topRow + 5), ErrorCode::kStreamRead, corner},
      {"cut_in_a_region_row_beyond_its_columns", Truncated(bottomUp, bottomUp.size() - 1),
       ErrorCode::kStreamRead, corner},
      {"cut_below_the_region_bottom_up", Truncated(bottomUp, 54 + 10), ErrorCode::kStreamRead,
       corner},
      {"cut_below_the_region_top_down", Truncated(topDown, topDown.size() - 1),
       ErrorCode::kStreamRead, corner},
      {"cut_right_after_the_region_rows_top_down", Truncated(topDown, 54 + 4 * 24),
       ErrorCode::kStreamRead, corner},
      {"nothing_asked_still_needs_every_row", Truncated(topDown, topDown.size() - 1),
       ErrorCode::kStreamRead, Region{}},
      {"pixel_offset_past_the_end", WithPixelOffset(bottomUp, 5000), ErrorCode::kStreamRead,
       corner},
      {"palette_cut_after_the_entries_the_bit_count_uses",
       Truncated(
           BmpBuilder{
               .bitCount = 1, .colorsUsed = 5, .palette = {0, 1, 2, 3, 4}, .pixels = {0, 0, 0, 0}}
               .Build(),
           54 + 4 * 4 + 2),
       ErrorCode::kStreamRead, Region{1, 1}},
      {"rle_cut_before_the_region_rows", Rle(1, 6, 4, {2, 1, 0, 0, 2}).Build(),
       ErrorCode::kStreamRead, Region{3, 2}},
      {"rle_cut_after_painting_the_region",
       Truncated(Rle(1, 6, 4, rleStream).Build(), 54 + 16 + rleStream.size() - 4),
       ErrorCode::kStreamRead, Region{3, 2}},

      // Huge declared sizes: only the region would be allocated, and the
      // missing pixels are what is wrong.
      {"rgb24_100000_square_without_pixels", BmpBuilder{.width = 100000, .height = 100000}.Build(),
       ErrorCode::kStreamRead, kPreview},
      {"most_negative_height_without_pixels",
       BmpBuilder{.width = 8, .height = std::numeric_limits<std::int32_t>::min()}.Build(),
       ErrorCode::kStreamRead, kPictureArea},
      // Its row length times its height passes 2^64.
      {"widest_and_tallest_32_bits_without_pixels",
       BmpBuilder{.width = kMaxInt, .height = kMaxInt, .bitCount = 32}.Build(),
       ErrorCode::kStreamRead, kPictureArea},
      // Too large is the region, not the picture.
      {"region_over_the_limit", BmpBuilder{.width = 100000, .height = 100000}.Build(),
       ErrorCode::kTooLarge, Region{10000, 10000}},
  };
}

INSTANTIATE_TEST_SUITE_P(Region, Refusal, testing::ValuesIn(RegionRefusalCases()),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(BmpRegion, SixtyFourByteRle8FileDeclaring8192SquareLoadsItsCorner) {
  // Two palette entries and an end of bitmap: 54 + 8 + 2 bytes.
  const Bytes file = BmpBuilder{
      .width = 8192,
      .height = 8192,
      .bitCount = 8,
      .compression = 1,
      .colorsUsed = 2,
      .palette = {MakeColorRef(1, 2, 3), kWhite},
      .pixels = {0, 1}}.Build();
  ASSERT_EQ(file.size(), 64u);
  const bmp::LoadResult result = bmp::DecodeBmp(file, kPreview);
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.bitmap.Width(), 8192);
  EXPECT_EQ(result.bitmap.Height(), 8192);
  EXPECT_EQ(result.bitmap.Pixels(), std::vector<COLORREF>(62 * 62, MakeColorRef(1, 2, 3)));
}

}  // namespace
