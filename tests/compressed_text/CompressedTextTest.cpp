// The reader of compressed texts that show takes: texts written by hand, read through the
// shipped decoders, and each fault refused with its line and reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compressed_text/ReadStoredArrays.h"
#include "formats/PixelFormat.h"

namespace {

using formats::FormatTextError;
using formats::ReadArray;

formats::Encoding Rgb565() {
  formats::Encoding encoding;
  encoding.format = formats::PixelFormat::kRgb565;
  return encoding;
}

const std::string kHead =
    "#define px_WIDTH 4\n#define px_HEIGHT 2\n#define px_COMPRESSION 1\n"
    "#define px_DECODED_SIZE 16\n#define px_UNIT 2\n";
// rle of units of two: 00 F8 four times, then 1F 00 four times; a row each.
const std::string kData =
    "static const uint8_t px[6] = {\n  0x83, 0x00, 0xF8, 0x83, 0x1F, 0x00,\n};\n";
const std::string kRows = "static const uint16_t px_rows[3] = {\n  0x0000, 0x0003, 0x0006,\n};\n";

const std::vector<std::uint8_t> kDecoded{0x00, 0xF8, 0x00, 0xF8, 0x00, 0xF8, 0x00, 0xF8,
                                         0x1F, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x1F, 0x00};

TEST(ReadStoredArrays, DecodesADeclaredArrayWholeAndByItsRowIndex) {
  for (const std::string& text :
       {kHead + kData, kHead + "#define px_ROW_COUNT 2\n" + kData + kRows}) {
    SCOPED_TRACE(text);
    const auto read = compressed_text::ReadStoredArrays(text, Rgb565());
    ASSERT_TRUE(std::holds_alternative<std::vector<ReadArray>>(read))
        << std::get<FormatTextError>(read).text;
    const auto& arrays = std::get<std::vector<ReadArray>>(read);
    ASSERT_EQ(arrays.size(), 1u);
    EXPECT_EQ(arrays[0].name, "px");
    EXPECT_EQ(arrays[0].read.bytes, kDecoded);
  }
}

TEST(ReadStoredArrays, DecodesPlainTextByItsComment) {
  const auto read = compressed_text::ReadStoredArrays(
      "/* compressed: rle, 6 of 16 bytes */\n0x83, 0x00, 0xF8, 0x83, 0x1F, 0x00,\n", Rgb565());
  ASSERT_TRUE(std::holds_alternative<std::vector<ReadArray>>(read))
      << std::get<FormatTextError>(read).text;
  EXPECT_EQ(std::get<std::vector<ReadArray>>(read).at(0).read.bytes, kDecoded);
}

// A comment that only looks like the compressed one leaves the values as they are, the
// opening and closing of the comment overlapping among them.
TEST(ReadStoredArrays, ReadsValuesUnderAnyOtherCommentAsTheyAre) {
  for (const std::string comment :
       {"/* compressed: bytes */", "/* compressed: zip, 1 of 2 bytes */",
        "/* compressed: rle, 6 of bytes */"}) {
    SCOPED_TRACE(comment);
    const auto read = compressed_text::ReadStoredArrays(comment + "\n0xF800,\n", Rgb565());
    ASSERT_TRUE(std::holds_alternative<std::vector<ReadArray>>(read))
        << std::get<FormatTextError>(read).text;
    EXPECT_EQ(std::get<std::vector<ReadArray>>(read).at(0).read.bytes,
              (std::vector<std::uint8_t>{0x00, 0xF8}));
  }
}

TEST(ReadStoredArrays, RefusesEachFaultWithItsLine) {
  const std::string rows = "#define px_ROW_COUNT 2\n";
  const std::vector<std::pair<std::string, std::string>> faults{
      {"#define px_COMPRESSION 7\n#define px_DECODED_SIZE 16\n" + kData,
       "line 1: px_COMPRESSION is '7', not a number from 0 to 3"},
      {"#define px_COMPRESSION 1\n#define px_UNIT 2\n" + kData,
       "line 1: px is compressed, and no px_DECODED_SIZE tells its size"},
      {"#define px_COMPRESSION 1\n#define px_DECODED_SIZE 16\n" + kData,
       "line 1: px is compressed by rle, and no px_UNIT tells its unit"},
      {"#define px_COMPRESSION 3\n#define px_DECODED_SIZE 16777217\n" + kData,
       "line 2: px_DECODED_SIZE is '16777217', not a number from 0 to 16777216"},
      {kHead + kData.substr(0, kData.find("0x83, 0x1F")) + "0x84, 0x1F, 0x00,\n};\n",
       "line 6: px does not decode by rle to its 16 bytes"},
      {kHead + "#define px_ROW_COUNT 3\n" + kData + kRows,
       "line 6: px_DECODED_SIZE, 16, is no whole number of its 3 rows"},
      {kHead + rows + kData, "line 6: no px_rows follows px, whose row index it is"},
      {kHead + rows + kData + "static const uint16_t px_rows[2] = {\n  0x0000, 0x0006,\n};\n",
       "line 10: px_rows holds 2 entries, where 2 rows take 3"},
      {kHead + rows + kData +
           "static const uint16_t px_rows[3] = {\n  0x0000, 0x0003, 0x0005,\n};\n",
       "line 10: px_rows does not run from 0 to the data's 6 bytes"},
      {kHead + rows + kData +
           "static const uint16_t px_rows[3] = {\n  0x0000, 0x0002, 0x0006,\n};\n",
       "line 7: px does not decode by rle to its 16 bytes, row by row"},
  };
  for (const auto& [text, why] : faults) {
    SCOPED_TRACE(text);
    const auto read = compressed_text::ReadStoredArrays(text, Rgb565());
    ASSERT_TRUE(std::holds_alternative<FormatTextError>(read));
    EXPECT_EQ(std::get<FormatTextError>(read).text, why);
  }
}

// What the arrays of one text decode to in all stays within show's limit, however many
// arrays declare it.
TEST(ReadStoredArrays, RefusesArraysThatDecodePastTheLimitTogether) {
  const std::string text = kHead + kData +
                           "#define b_COMPRESSION 0\n#define b_DECODED_SIZE 16777210\n"
                           "static const uint8_t b[1] = {\n  0x00,\n};\n";
  const auto read = compressed_text::ReadStoredArrays(text, Rgb565());
  ASSERT_TRUE(std::holds_alternative<FormatTextError>(read));
  EXPECT_EQ(std::get<FormatTextError>(read).text,
            "line 10: b_DECODED_SIZE takes the arrays past the 16777216 bytes that show decodes");
}

}  // namespace
