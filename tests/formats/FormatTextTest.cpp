#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "formats/DeclaredName.h"
#include "formats/FormatText.h"

namespace formats {
namespace {

Encoding Of(PixelFormat format) {
  Encoding encoding;
  encoding.format = format;
  return encoding;
}

const std::vector<std::uint8_t> kBytes{0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00};

TEST(CText, WritesTheUnitsAsALittleEndianProcessorReadsThem) {
  const TextStyle twoALine{2, "\n"};
  EXPECT_EQ(CText(kBytes, Of(PixelFormat::kRgb565), twoALine), "0xF800, 0x07E0,\n0x001F,\n");
  EXPECT_EQ(CText(kBytes, Of(PixelFormat::kRgb888), TextStyle{4, "\r\n"}),
            "0x00, 0xF8, 0xE0, 0x07,\r\n0x1F, 0x00,\r\n");
  const std::vector<std::uint8_t> bigArgb{0xFF, 0x10, 0x20, 0x30};
  EXPECT_EQ(CText(bigArgb, Of(PixelFormat::kArgb8888), {}), "0x302010FF,\n");
  EXPECT_EQ(CText({}, Of(PixelFormat::kMono), {}), "");
}

// A long text is written a band at a time: its lines run on from one piece into the next.
TEST(ValueLines, WritesPiecesAsOneTextWithLinesRunningOn) {
  const std::vector<std::uint8_t> bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};
  ValueLines lines(Of(PixelFormat::kRgb565), TextStyle{3, "\r\n"}, "  ");
  std::string text;
  lines.Append(std::span(bytes).first(4), text);
  EXPECT_EQ(text, "  0x0201, 0x0403,");
  lines.Append(std::span(bytes).subspan(4, 2), text);
  lines.Append({}, text);
  lines.Append(std::span(bytes).subspan(6), text);
  lines.Finish(text);
  lines.Finish(text);
  EXPECT_EQ(text, "  0x0201, 0x0403, 0x0605,\r\n  0x0807, 0x0A09,\r\n");
}

TEST(DeclaredText, DeclaresTheSizeAndTheArray) {
  const std::vector<std::uint8_t> mono{0xA0, 0x60};
  EXPECT_EQ(DeclaredText("logo", 3, 2, mono, Of(PixelFormat::kMono), {16, "\r\n"}),
            "#ifndef LOGO_H\r\n"
            "#define LOGO_H\r\n"
            "\r\n"
            "#include <stdint.h>\r\n"
            "\r\n"
            "#define logo_WIDTH 3\r\n"
            "#define logo_HEIGHT 2\r\n"
            "static const uint8_t logo[2] = {\r\n"
            "  0xA0, 0x60,\r\n"
            "};\r\n"
            "\r\n"
            "#endif\r\n");
}

// A declaration placed as firmware places it: its own static array, the extern declaration
// a header holds of it, and the definition a source file holds.
TEST(DeclarationOpening, PlacesTheArrayInEachForm) {
  const ArrayPlacement placed{true, "PROGMEM", ".rodata.logo", 8};
  const Encoding rgb565 = Of(PixelFormat::kRgb565);
  EXPECT_EQ(DeclarationOpening("logo", 2, 1, 4, rgb565, {}, placed, ArrayForm::kStatic),
            "#define logo_WIDTH 2\n#define logo_HEIGHT 1\n"
            "static const uint8_t logo[4] PROGMEM __attribute__((section(\".rodata.logo\"))) "
            "__attribute__((aligned(8))) = {\n");
  EXPECT_EQ(DeclarationOpening("logo", 2, 1, 4, rgb565, {}, placed, ArrayForm::kExtern),
            "#define logo_WIDTH 2\n#define logo_HEIGHT 1\nextern const uint8_t logo[4];\n");
  EXPECT_EQ(DeclarationOpening("logo", 2, 1, 2, rgb565, {}, {}, ArrayForm::kDefinition),
            "const uint16_t logo[2] = {\n");
  EXPECT_EQ(ArrayUnitBytes(rgb565, placed), 1u);
  EXPECT_EQ(ArrayUnitBytes(rgb565, {}), 2u);
}

TEST(HeaderText, HoldsEveryPictureAndTheirTable) {
  const std::vector<HeaderEntry> entries{{"a", 2, 1, {0x34, 0x12, 0x78, 0x56}},
                                         {"_1b", 1, 1, {0xCD, 0xAB}}};
  EXPECT_EQ(HeaderText("icons", entries, Of(PixelFormat::kRgb565), {}),
            "#ifndef ICONS_H\n"
            "#define ICONS_H\n"
            "\n"
            "#include <stdint.h>\n"
            "\n"
            "#define a_WIDTH 2\n"
            "#define a_HEIGHT 1\n"
            "static const uint16_t a[2] = {\n"
            "  0x1234, 0x5678,\n"
            "};\n"
            "\n"
            "#define _1b_WIDTH 1\n"
            "#define _1b_HEIGHT 1\n"
            "static const uint16_t _1b[1] = {\n"
            "  0xABCD,\n"
            "};\n"
            "\n"
            "#define icons_COUNT 2\n"
            "struct icons_entry {\n"
            "  const char* name;\n"
            "  int width;\n"
            "  int height;\n"
            "  const uint16_t* data;\n"
            "};\n"
            "static const struct icons_entry icons[icons_COUNT] = {\n"
            "  {\"a\", 2, 1, a},\n"
            "  {\"_1b\", 1, 1, _1b},\n"
            "};\n"
            "\n"
            "#endif\n");
}

TEST(XbmText, WritesAnXbmFile) {
  const std::vector<std::uint8_t> bits{0x05, 0x06};
  EXPECT_EQ(XbmText("dot", 3, 2, bits, {}),
            "#define dot_width 3\n"
            "#define dot_height 2\n"
            "static unsigned char dot_bits[] = {\n"
            "  0x05, 0x06,\n"
            "};\n");
}

// Every name a file gives can be declared: what cannot stand in an identifier is one
// "_" (a UTF-8 character too), a digit or "_" first gets a prefix of letters, a keyword,
// standard name or main a "_" after it.
TEST(HeaderName, MakesAnIdentifierThatCompilesOfTheFileName) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"icon.png", "icon"},
      {"glyphs/0-a.bmp", "image_0_a"},
      {"C:\\art\\my icon.bmp", "my_icon"},
      {"a.b.c", "a_b"},
      {".hidden", "image_hidden"},
      {"caf\xC3\xA9.png", "caf_"},
      {"\xE6\x97\xA5\xE6\x9C\xAC.bmp", "image_"},
      {"1st.png", "image_1st"},
      {"_logo.png", "image_logo"},
      {"a--b.png", "a_b"},
      {"a__b.png", "a_b"},
      {"int.png", "int_"},
      {"uint8_t.bmp", "uint8_t_"},
      {"INT8_MAX.png", "INT8_MAX_"},
      {"main.png", "main_"},
  };
  for (const auto& [file, name] : cases) EXPECT_EQ(HeaderName(file), name) << file;
}

// A batch's names told apart in the order given, from the header's own names and from
// each other's _WIDTH and _HEIGHT.
TEST(HeaderNames, NumbersEveryNameAlreadyTaken) {
  const std::vector<std::string> files{"a-b.png",        "a_b.png",   "x/wifi.png",
                                       "y/wifi.png",     "icons.png", "ICONS_H.bmp",
                                       "wifi_WIDTH.png", "a_b_2.png", "icons_COUNT.png"};
  EXPECT_EQ(HeaderNames("icons", files),
            (std::vector<std::string>{"a_b", "a_b_2", "wifi", "wifi_2", "icons_2", "ICONS_H_2",
                                      "wifi_WIDTH_2", "a_b_2_2", "icons_COUNT_2"}));
}

// A compressed header's arrays are told apart by the names each adds too, and from the
// names that stand beside the header (a decoder's).
TEST(HeaderNames, NumbersNamesThatMoreNamesTake) {
  const std::vector<std::string_view> suffixes{"_COMPRESSION", "_DECODED_SIZE", "_UNIT",
                                               "_ROW_COUNT", "_rows"};
  const std::vector<std::string_view> taken{"displaytools_rle_decode"};
  const std::vector<std::string> files{"logo.png",
                                       "logo_rows.png",
                                       "logo_UNIT.png",
                                       "displaytools_rle_decode.png",
                                       "icons_ROW_COUNT.png",
                                       "wifi_WIDTH.png",
                                       "wifi.png"};
  EXPECT_EQ(
      HeaderNames("icons", files, {suffixes, taken}),
      (std::vector<std::string>{"logo", "logo_rows_2", "logo_UNIT_2", "displaytools_rle_decode_2",
                                "icons_ROW_COUNT_2", "wifi_WIDTH", "wifi_2"}));
}

// Every text the writers give reads back to its bytes and size.
TEST(ReadFormatText, ReadsEveryWrittenTextBack) {
  const Encoding rgb565 = Of(PixelFormat::kRgb565);
  const TextStyle crlf{5, "\r\n"};
  const std::vector<HeaderEntry> entries{{"first", 3, 1, kBytes}, {"second", 1, 1, {1, 2}}};
  struct Case {
    std::string text;
    Encoding encoding;
    std::optional<int> width, height;
  };
  const std::vector<Case> cases{
      {CText(kBytes, rgb565, crlf), rgb565, std::nullopt, std::nullopt},
      {DeclaredText("pic", 3, 1, kBytes, rgb565, crlf), rgb565, 3, 1},
      {HeaderText("set", entries, rgb565, {}), rgb565, 3, 1},
      {XbmText("x", 3, 1, kBytes, {1, "\r"}), Of(PixelFormat::kMono), 3, 1},
  };
  for (const Case& c : cases) {
    const auto read = ReadFormatText(c.text, c.encoding);
    ASSERT_TRUE(std::holds_alternative<ReadBytes>(read)) << c.text;
    EXPECT_EQ(std::get<ReadBytes>(read).bytes, kBytes) << c.text;
    EXPECT_EQ(std::get<ReadBytes>(read).width, c.width) << c.text;
    EXPECT_EQ(std::get<ReadBytes>(read).height, c.height) << c.text;
  }
}

TEST(ReadFormatText, SkipsComments) {
  const auto read = ReadFormatText("/* a\n comment */ 0x01, // 0x09\n\t0x02 /* 0x03 */,\n",
                                   Of(PixelFormat::kMono));
  ASSERT_TRUE(std::holds_alternative<ReadBytes>(read));
  EXPECT_EQ(std::get<ReadBytes>(read).bytes, (std::vector<std::uint8_t>{1, 2}));
}

TEST(ReadFormatText, TellsWhatIsWrongAndWhere) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"0x01,\n0xZZ,\n", "line 2: '0xZZ' is no value 0x..."},
      {"0x01, 12,\n", "line 1: '12' is no value 0x..."},
      {"0x100,\n", "line 1: 0x100 does not fit 8 bits"},
      {"static const uint8_t a[1] = {\n0x01,\n", "line 2: the array is not closed by '}'"},
      {"0x01,\n}", "line 2: '}' without '{'"},
      {"#define a_WIDTH wide\n", "line 1: 'wide' is no size"},
      {"#define a_HEIGHT 0\n", "line 1: '0' is no size"},
  };
  for (const auto& [text, error] : cases) {
    const auto read = ReadFormatText(text, Of(PixelFormat::kMono));
    ASSERT_TRUE(std::holds_alternative<FormatTextError>(read)) << text;
    EXPECT_EQ(std::get<FormatTextError>(read).text, error);
  }
}

TEST(ReadFormatText, RefusesATextPastTheLimit) {
  const std::string longText(kMaxFormatTextBytes + 1, ' ');
  EXPECT_TRUE(
      std::holds_alternative<FormatTextError>(ReadFormatText(longText, Of(PixelFormat::kMono))));
  const std::string atTheLimit(kMaxFormatTextBytes, ' ');
  EXPECT_TRUE(
      std::holds_alternative<ReadBytes>(ReadFormatText(atTheLimit, Of(PixelFormat::kMono))));
}

}  // namespace
}  // namespace formats
