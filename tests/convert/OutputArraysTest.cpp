// The outputs of more than one array: an index format's values and palette, a tricolour
// panel's two planes, rgb565a8's colours and alpha, a mask; and argb8888's kept and
// premultiplied alpha. Every expected byte is worked by hand from docs/formats.md: the
// nearest palette colour by squared distance, the grey formats' packing, Qt's rounding
// of x * a / 255.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "convert/Convert.h"
#include "decode/RgbaPicture.h"
#include "words/ConvertOptionWords.h"

namespace {

constexpr COLORREF kDefault = MakeColorRef(0xF0, 0xF0, 0xF0);

convert_options::ConvertOptions Options(const std::vector<std::string>& arguments) {
  auto read = convert_options::ReadConvertOptions(arguments);
  if (const auto* fault = std::get_if<convert_options::OptionFault>(&read)) {
    ADD_FAILURE() << OptionFaultText(*fault);
    return {};
  }
  return std::get<convert_options::ConvertOptions>(read);
}

struct Rgba {
  std::uint8_t r, g, b, a;
};

DecodedPicture Picture(int width, int height, const std::vector<Rgba>& pixels) {
  std::vector<std::uint8_t> bytes;
  for (const Rgba& p : pixels) bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
  return DecodedPicture(*RgbaPicture::FromBytes(width, height, std::move(bytes)));
}

// Opaque, 4 x 2: red, black, white, C80000 / FAFAFA, 141414, blue, FF8080.
// bwr: 2 0 1 2 / 1 0 0 1 (blue is nearest black; FF8080 is 2 x 127^2 from white, 2 x
// 128^2 from red). bw: 0 0 1 0 / 1 0 0 1. acep7 (black, white, green, blue, red,
// yellow, orange): 4 0 1 4 / 1 0 3 6 (FF8080 is 128^2 from orange FF8000).
DecodedPicture Inks() {
  return Picture(4, 2,
                 {{255, 0, 0, 255},
                  {0, 0, 0, 255},
                  {255, 255, 255, 255},
                  {200, 0, 0, 255},
                  {250, 250, 250, 255},
                  {20, 20, 20, 255},
                  {0, 0, 255, 255},
                  {255, 128, 128, 255}});
}

struct Case {
  std::vector<std::string> arguments;
  std::string text;
};

TEST(ConvertedText, IndexFormatsPackIndicesAsTheGreyFormatsAndWriteThePaletteAfter) {
  const std::vector<Case> cases{
      // 10 00 01 10 / 01 00 00 01.
      {{"--format", "index2", "--palette", "bwr"},
       "0x86, 0x41,\n// palette\n0x0000, 0xFFFF, 0xF800,\n"},
      // rgb888 entries in the byte orders of rgb888: little B, G, R, as by default.
      {{"--format", "index2", "--palette", "bwr", "--palette-format", "rgb888"},
       "0x86, 0x41,\n// palette\n0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF,\n"},
      {{"--format", "index2", "--palette", "bwr", "--palette-format", "rgb888", "--byte-order",
        "big"},
       "0x86, 0x41,\n// palette\n0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,\n"},
      {{"--format", "index2", "--palette", "bwr", "--palette-format", "argb8888"},
       "0x86, 0x41,\n// palette\n0xFF000000, 0xFFFFFFFF, 0xFFFF0000,\n"},
      {{"--format", "index2", "--palette", "bwr", "--channel-order", "bgr"},
       "0x86, 0x41,\n// palette\n0x0000, 0xFFFF, 0x001F,\n"},
      {{"--format", "index2", "--palette", "bwr", "--bit-order", "lsb"},
       "0x92, 0x41,\n// palette\n0x0000, 0xFFFF, 0xF800,\n"},
      // 0010 / 1001, each row on whole bytes.
      {{"--format", "index1", "--palette", "bw"}, "0x20, 0x90,\n// palette\n0x0000, 0xFFFF,\n"},
      {{"--format", "index4", "--palette", "acep7"},
       "0x40, 0x14, 0x10, 0x36,\n// palette\n"
       "0x0000, 0xFFFF, 0x07E0, 0x001F, 0xF800, 0xFFE0, 0xFC00,\n"},
      {{"--format", "index8", "--palette", "bwr", "--binary"},
       std::string("\x02\x00\x01\x02\x01\x00\x00\x01", 8)},
      // Two pixels a byte, the first high: the ACeP controller's order.
      {{"--preset", "acep7", "--binary"}, "\x40\x14\x10\x36"},
      // Columns: 2 / 1, 0 / 0, ... packed down each column as grey2 is.
      {{"--format", "index2", "--palette", "bwr", "--layout", "columns"},
       "0x90, 0x00, 0x40, 0x90,\n// palette\n0x0000, 0xFFFF, 0xF800,\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertedText(Inks(), Options(c.arguments), kDefault), c.text)
        << c.arguments[1] << " " << c.arguments.back();
  }
}

TEST(ConvertedText, DeclaresThePaletteAsItsOwnArrayWithItsCount) {
  const std::string text = ConvertedText(
      Inks(), Options({"--format", "index2", "--palette", "bwr", "--declare", "logo"}), kDefault);
  EXPECT_NE(text.find("#define logo_WIDTH 4\n#define logo_HEIGHT 2\n"
                      "static const uint8_t logo[2] = {\n  0x86, 0x41,\n};\n"
                      "#define logo_PALETTE_COUNT 3\n"
                      "static const uint16_t logo_palette[3] = {\n  0x0000, 0xFFFF, 0xF800,\n};\n"),
            std::string::npos)
      << text;
}

// A header's pictures are told apart from the arrays beside each other's values too:
// logo_palette.png's array is not logo.png's palette.
TEST(ConvertedHeader, NamesAPictureApartFromTheArraysBesideAnother) {
  const DecodedPicture inks = Inks();
  const std::vector<NamedPicture> pictures{
      {"logo.png", &inks}, {"logo_palette.png", &inks}, {"logo_PALETTE_COUNT.png", &inks}};
  const std::string text = ConvertedHeader(
      pictures, Options({"--format", "index2", "--palette", "bwr", "--header", "set"}), kDefault);
  for (const std::string_view declared :
       {"uint8_t logo[2]", "uint16_t logo_palette[3]", "uint8_t logo_palette_2[2]",
        "uint16_t logo_palette_2_palette[3]", "#define logo_PALETTE_COUNT_2_WIDTH"}) {
    EXPECT_NE(text.find(declared), std::string::npos) << declared << "\n" << text;
  }
}

// Compressed, each array's definitions are names of their own, and the table points at
// each picture's first array.
TEST(ConvertedHeader, NamesAPictureApartFromTheDefinitionsOfEachCompressedArray) {
  const DecodedPicture inks = Inks();
  const std::vector<NamedPicture> masked{
      {"logo.png", &inks}, {"logo_mask_UNIT.png", &inks}, {"logo_palette.png", &inks}};
  const std::string text =
      ConvertedHeader(masked,
                      Options({"--format", "index2", "--palette", "bwr", "--mask", "--compress",
                               "rle", "--header", "set"}),
                      kDefault);
  for (const std::string_view declared :
       {"#define logo_mask_UNIT 1", "uint8_t logo_mask_UNIT_2[", "uint16_t logo_palette[3]",
        "uint8_t logo_palette_2[", "#define logo_PALETTE_COUNT 3", "{\"logo\", 4, 2, logo, "}) {
    EXPECT_NE(text.find(declared), std::string::npos) << declared << "\n" << text;
  }
  const std::vector<NamedPicture> planes{{"logo.png", &inks},
                                         {"logo_colour_DECODED_SIZE.png", &inks}};
  const std::string plane = ConvertedHeader(
      planes, Options({"--preset", "epd-bwr", "--compress", "lz4", "--header", "set"}), kDefault);
  for (const std::string_view declared :
       {"#define logo_colour_DECODED_SIZE 2 /*", "uint8_t logo_colour_DECODED_SIZE_2_bw[",
        "{\"logo\", 4, 2, logo_bw, ",
        "{\"logo_colour_DECODED_SIZE_2\", 4, 2, "
        "logo_colour_DECODED_SIZE_2_bw, "}) {
    EXPECT_NE(plane.find(declared), std::string::npos) << declared << "\n" << plane;
  }
}

// The auto palette of a picture of at most 2^bits colours is its colours in the order
// first met.
TEST(ConvertedText, AutoPaletteIsThePicturesOwnColours) {
  const DecodedPicture picture =
      Picture(3, 1, {{0, 0, 255, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}});
  EXPECT_EQ(ConvertedText(picture, Options({"--format", "index1"}), kDefault),
            "0x40,\n// palette\n0x001F, 0xF800,\n");
}

// The alpha is composed over the background before any index is chosen: black at alpha
// 127 over white is 128 (nearest white), at 128 it is 127 (nearest black).
TEST(ConvertedText, ComposesThePictureOverTheBackgroundBeforeMatching) {
  const DecodedPicture picture = Picture(2, 1, {{0, 0, 0, 127}, {0, 0, 0, 128}});
  EXPECT_EQ(ConvertedText(picture,
                          Options({"--format", "index1", "--palette", "bw", "--background",
                                   "FFFFFF", "--binary"}),
                          kDefault),
            "\x80");
}

// bw: 1 white, 0 black and 0 at a coloured pixel; colour: 1 the colour.
TEST(ConvertedText, PlanesAreTheBlackWhiteThenTheColourPlane) {
  const std::vector<Case> cases{
      {{"--preset", "epd-bwr"}, "0x20, 0x90,\n// colour plane\n0x90, 0x00,\n"},
      {{"--preset", "epd-bwr", "--binary"}, std::string("\x20\x90\x90\x00", 4)},
      {{"--preset", "epd-bwr", "--invert-plane", "bw"},
       "0xD0, 0x60,\n// colour plane\n0x90, 0x00,\n"},
      {{"--preset", "epd-bwr", "--invert-plane", "colour"},
       "0x20, 0x90,\n// colour plane\n0x60, 0xF0,\n"},
      // The planes are mono values, in any layout mono takes: pages a byte a column.
      {{"--format", "index2", "--palette", "bwr", "--planes", "--layout", "pages"},
       "0x02, 0x00, 0x01, 0x02,\n// colour plane\n0x01, 0x00, 0x00, 0x01,\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertedText(Inks(), Options(c.arguments), kDefault), c.text) << c.arguments.back();
  }
  const std::string declared =
      ConvertedText(Inks(), Options({"--preset", "epd-bwy", "--declare", "tag"}), kDefault);
  EXPECT_NE(declared.find("static const uint8_t tag_bw[2] = {\n  0x20, 0x90,\n};\n"
                          "static const uint8_t tag_colour[2] = {\n  0x00, 0x00,\n};\n"),
            std::string::npos)
      << declared;
}

// Kept: the picture's alpha beside its own colours. Premultiplied: each channel x * a /
// 255 as Qt rounds it: 152 at 229 is 136.502, down to 136 (0x88); 1 at 128 is 0.502, up
// to 1; 1 at 127 is 0.498, down to 0.
TEST(ConvertedText, Argb8888KeepsOrPremultipliesThePicturesAlpha) {
  const DecodedPicture picture =
      Picture(4, 1, {{152, 1, 1, 229}, {1, 1, 1, 128}, {1, 1, 1, 127}, {10, 20, 30, 0}});
  const std::vector<Case> cases{
      {{"--format", "argb8888", "--alpha", "keep"},
       "0xE5980101, 0x80010101, 0x7F010101, 0x000A141E,\n"},
      {{"--format", "argb8888", "--alpha", "premultiplied"},
       "0xE5880101, 0x80010101, 0x7F000000, 0x00000000,\n"},
      // Beyond the picture nothing is there: alpha 0 and black, whichever.
      {{"--format", "argb8888", "--alpha", "keep", "--size", "5x1"},
       "0xE5980101, 0x80010101, 0x7F010101, 0x000A141E, 0x00000000,\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertedText(picture, Options(c.arguments), kDefault), c.text) << c.arguments.back();
  }
}

// rgb565a8: the unblended colours as RGB565, then the alpha, a byte a pixel.
TEST(ConvertedText, Rgb565A8IsTheColourPlaneThenTheAlphaPlane) {
  const DecodedPicture picture =
      Picture(3, 1, {{255, 0, 0, 0}, {0, 255, 0, 128}, {0, 0, 255, 255}});
  EXPECT_EQ(ConvertedText(picture, Options({"--format", "rgb565a8"}), kDefault),
            "0xF800, 0x07E0, 0x001F,\n// alpha\n0x00, 0x80, 0xFF,\n");
  EXPECT_EQ(ConvertedText(picture,
                          Options({"--format", "rgb565a8", "--byte-order", "little", "--binary"}),
                          kDefault),
            std::string("\x00\xF8\xE0\x07\x1F\x00\x00\x80\xFF", 9));
  const std::string declared =
      ConvertedText(picture, Options({"--format", "rgb565a8", "--declare", "icon"}), kDefault);
  EXPECT_NE(declared.find("static const uint16_t icon[3] = {\n  0xF800, 0x07E0, 0x001F,\n};\n"
                          "static const uint8_t icon_alpha[3] = {\n  0x00, 0x80, 0xFF,\n};\n"),
            std::string::npos)
      << declared;
}

// Set from alpha 128 up, rows msb first on whole bytes, whatever the values' layout.
TEST(ConvertedText, MaskIsSetFromAlpha128UpARowOnWholeBytes) {
  std::vector<Rgba> pixels;
  for (const int a : {255, 127, 128, 0, 255, 255, 255, 255, 128}) {
    pixels.push_back({0, 0, 0, static_cast<std::uint8_t>(a)});
  }
  for (int x = 0; x < 9; ++x)
    pixels.push_back({0, 0, 0, static_cast<std::uint8_t>(x == 8 ? 255 : 0)});
  const DecodedPicture picture = Picture(9, 2, pixels);
  for (const std::string layout : {"rows", "columns"}) {
    const std::string text = ConvertedText(
        picture, Options({"--format", "grey8", "--layout", layout, "--mask", "--declare", "m"}),
        kDefault);
    EXPECT_NE(text.find("static const uint8_t m_mask[4] = {\n  0xAF, 0x80, 0x00, 0x80,\n};\n"),
              std::string::npos)
        << text;
  }
}

}  // namespace
