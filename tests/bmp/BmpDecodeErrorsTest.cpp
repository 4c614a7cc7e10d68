// Files the reader must refuse, each with the error a user would be shown.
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

// A valid picture for the cases to spoil in one respect, so that the refusal can be put down to
// that change. The bit count is left at the builder's default; 2 pixels of 3 bytes give the 6-byte
// rows.
BmpBuilder Rgb24TwoByTwo() {
  BmpBuilder bmp;
  bmp.width = 2;
  bmp.height = 2;
  bmp.pixels = Bytes(16, 0x80);  // two rows of 6 bytes, each padded to 8
  return bmp;
}

// Four palette entries of 4 bytes start at offset 54, after headers of 14 and 40 bytes. The
// mid_palette cut at 54 + 6 thus falls inside the second entry.
BmpBuilder Indexed8WithFourColours() {
  BmpBuilder bmp;
  bmp.bitCount = 8;
  bmp.colorsUsed = 4;
  bmp.palette = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000};
  bmp.pixels = {1, 0, 0, 0};
  return bmp;
}

// The stream is used exactly as given, with no end-of-bitmap command added, so a case can stop in
// the middle of a command.
BmpBuilder Rle8(Bytes stream) {
  BmpBuilder bmp;
  bmp.width = 4;
  bmp.height = 2;
  bmp.bitCount = 8;
  bmp.compression = 1;
  bmp.colorsUsed = 4;
  bmp.palette = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000};
  bmp.pixels = std::move(stream);
  return bmp;
}

// Compression 3 puts the channel masks right after the 40-byte header. Three masks take 12 bytes
// from offset 54, so the cut at 54 + 6 splits the second one. The single pixel takes two bytes and
// its row two more as padding.
BmpBuilder Rgb16BitFields(std::vector<std::uint32_t> masks) {
  BmpBuilder bmp;
  bmp.bitCount = 16;
  bmp.compression = 3;
  bmp.masks = std::move(masks);
  bmp.pixels = {0xFF, 0xFF, 0, 0};
  return bmp;
}

// Works on its own copy, so a case cannot affect another. The plain function pointer accepts only
// lambdas that capture nothing.
BmpBuilder Changed(BmpBuilder bmp, void (*change)(BmpBuilder&)) {
  change(bmp);
  return bmp;
}

// No terminating zero is added. "not a bitmap!" is therefore 13 bytes, one short of the 14-byte
// file header, and fails as a short read; the 35-byte sentence fills that header and fails on its
// signature.
Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::vector<RefusalCase> RefusalCases() {
  // The file is 14 + 40 + 16 = 70 bytes. The cuts at 1, 5 and 13 fall inside the file header, 14
  // right after it, 34 inside the info header, and 69 leaves out the last pixel byte.
  const Bytes rgb = Rgb24TwoByTwo().Build();
  const Bytes bitFields = Rgb16BitFields({0xF800, 0x07E0, 0x001F}).Build();
  return {
      // Cut short at each stage.
      {"one_byte", Truncated(rgb, 1), ErrorCode::kStreamRead},
      {"five_bytes", Truncated(rgb, 5), ErrorCode::kStreamRead},
      {"thirteen_bytes", Truncated(rgb, 13), ErrorCode::kStreamRead},
      {"thirteen_bytes_of_text", Text("not a bitmap!"), ErrorCode::kStreamRead},
      {"file_header_only", Truncated(rgb, 14), ErrorCode::kStreamRead},
      {"mid_info_header", Truncated(rgb, 14 + 20), ErrorCode::kStreamRead},
      {"mid_bit_masks", Truncated(bitFields, 54 + 6), ErrorCode::kStreamRead},
      {"mid_palette", Truncated(Indexed8WithFourColours().Build(), 54 + 6), ErrorCode::kStreamRead},
      {"mid_pixels", Truncated(rgb, rgb.size() - 1), ErrorCode::kStreamRead},
      {"pixel_offset_past_the_end", WithPixelOffset(rgb, 1000), ErrorCode::kStreamRead},
      {"rle_cut_mid_run", Rle8({0x02}).Build(), ErrorCode::kStreamRead},
      {"rle_cut_mid_literal", Rle8({0x00, 0x04, 1, 2}).Build(), ErrorCode::kStreamRead},
      {"rle_cut_mid_literal_padding", Rle8({0x00, 0x03, 1, 2, 3}).Build(), ErrorCode::kStreamRead},
      {"rle_cut_mid_delta", Rle8({0x00, 0x02, 0x01}).Build(), ErrorCode::kStreamRead},

      // Not a bitmap, or header values we do not accept.
      {"not_bm", Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.signature[1] = 'A'; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"text_file", Text("This is plain text, not a picture.\n"), ErrorCode::kInvalidBitmap},
      {"planes_2", Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.planes = 2; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"header_size_41", Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.headerSize = 41; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"bit_count_0", Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.bitCount = 0; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"bit_count_3", Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.bitCount = 3; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"bit_count_64", Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.bitCount = 64; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"core_header_16_bits",
       Changed(Rgb24TwoByTwo(),
               [](BmpBuilder& b) {
                 // 16 bits a pixel is accepted with longer headers; it is the combination with the
                 // 12-byte core header that must be refused.
                 b.headerSize = 12;
                 b.bitCount = 16;
               })
           .Build(),
       ErrorCode::kInvalidBitmap},
      {"jpeg_compressed",
       Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.compression = 4; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"png_compressed", Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.compression = 5; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"unknown_compression",
       Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.compression = 7; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"rle8_with_4_bits", Changed(Rle8({0, 1}), [](BmpBuilder& b) { b.bitCount = 4; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"bit_fields_with_24_bits",
       Changed(Rgb16BitFields({0xF800, 0x07E0, 0x001F}), [](BmpBuilder& b) { b.bitCount = 24; })
           .Build(),
       ErrorCode::kInvalidBitmap},
      {"os2_huffman",
       Changed(Rgb24TwoByTwo(),
               [](BmpBuilder& b) {
                 // The meaning of a compression number depends on the header. In the 64-byte OS/2
                 // header 3 is Huffman coding, not bit fields, so it must not be read as masks.
                 b.headerSize = 64;
                 b.bitCount = 1;
                 b.compression = 3;
               })
           .Build(),
       ErrorCode::kInvalidBitmap},
      {"os2_rle24",
       Changed(Rgb24TwoByTwo(),
               [](BmpBuilder& b) {
                 // With this header 4 means run-length coded 24-bit pixels; with the Windows
                 // headers it means JPEG, which has its own case above.
                 b.headerSize = 64;
                 b.compression = 4;
               })
           .Build(),
       ErrorCode::kInvalidBitmap},
      {"mask_with_a_gap", Rgb16BitFields({0xF00F, 0x07E0, 0x0010}).Build(),
       ErrorCode::kInvalidBitmap},
      {"masks_overlap", Rgb16BitFields({0xF800, 0x0FE0, 0x001F}).Build(),
       ErrorCode::kInvalidBitmap},
      {"mask_wider_than_pixel", Rgb16BitFields({0x1F800, 0x07E0, 0x001F}).Build(),
       ErrorCode::kInvalidBitmap},
      {"width_0", Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.width = 0; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"width_negative", Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.width = -2; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"height_0", Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.height = 0; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"rle_top_down", Changed(Rle8({0, 1}), [](BmpBuilder& b) { b.height = -2; }).Build(),
       ErrorCode::kInvalidBitmap},
      {"pixels_inside_headers",
       Changed(Rgb24TwoByTwo(), [](BmpBuilder& b) { b.pixelOffset = 20; }).Build(),
       ErrorCode::kInvalidBitmap},

      // Too large to decode whole: refused from the header alone, before any allocation.
      {"dims_100000_square",
       Changed(Rgb24TwoByTwo(),
               [](BmpBuilder& b) {
                 // The product is 10,000,000,000 pixels, more than 32 bits can hold, so a size
                 // check done in 32-bit arithmetic could wrap round to a small number.
                 b.width = 100000;
                 b.height = 100000;
               })
           .Build(),
       ErrorCode::kTooLarge},
      {"one_row_over_the_limit",
       Changed(Rgb24TwoByTwo(),
               [](BmpBuilder& b) {
                 // 8192 x 8193 is 67,117,056 pixels, one row of 8192 above the 67,108,864 that the
                 // last case shows to be accepted.
                 b.width = 8192;
                 b.height = 8193;
               })
           .Build(),
       ErrorCode::kTooLarge},
      {"most_negative_height",
       Changed(Rgb24TwoByTwo(),
               [](BmpBuilder& b) { b.height = std::numeric_limits<std::int32_t>::min(); })
           .Build(),
       ErrorCode::kTooLarge},
      // At the limit the size is fine, and the missing rows are what is wrong.
      {"at_the_limit_without_pixels",
       Changed(Rgb24TwoByTwo(),
               [](BmpBuilder& b) {
                 // The negative height stores the rows top-down, and only its magnitude counts
                 // towards the limit. A row needs 8192 x 3 = 24,576 bytes while the file has 16,
                 // so the read fails.
                 b.width = 8192;
                 b.height = -8192;
               })
           .Build(),
       ErrorCode::kStreamRead},
  };
}

TEST_P(Refusal, GivesItsError) {
  const bmp::LoadResult result = bmp::DecodeBmp(GetParam().file, GetParam().region);
  // This ends the test if the file was accepted, because there would be no error to dereference on
  // the next line.
  ASSERT_FALSE(result.Ok());
  EXPECT_EQ(result.error->code, GetParam().code);
  // A refusal must not hand over a partly decoded picture, even when the data ran out after some
  // rows had been read.
  EXPECT_TRUE(result.bitmap.Empty());
}

// The case names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Bmp, Refusal, testing::ValuesIn(RefusalCases()),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
