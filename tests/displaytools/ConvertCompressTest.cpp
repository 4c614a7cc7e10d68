// convert --compress and --row-index end to end: each scheme's bytes on small pictures
// worked by hand from docs/formats.md, headers that a compiler builds beside the shipped
// decoders and that decode to convert's uncompressed bytes, show's round trips, and the
// refusals.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

#include "ConvertSupport.h"
#include "HostCompiler.h"
#include "Pictures.h"
#include "RunDisplaytools.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Runs convert and gives back its standard output, which may be text or raw bytes. A failed run or
// a word on standard error is recorded as a failure, but the caller still gets the output.
std::string Converted(const QStringList& arguments) {
  const ProgramRun run = RunDisplaytools(QStringList{"convert"} + arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return run.out;
}

// The text after its made-by line, which names the picture's path.
std::string AfterMadeBy(const std::string& text) { return text.substr(text.find('\n') + 1); }

// 16 x 8, white, with a black 8 x 4 block at (4, 2): mono rows 00 00 00 00 0F F0 0F F0
// 0F F0 0F F0 00 00 00 00.
std::string Icon(const TempFolder& folder) {
  // At one bit a pixel, 16 pixels make two bytes a row. Columns 4 to 11 are black, which sets the
  // low half of the first byte and the high half of the second: 0F F0.
  QImage image(16, 8, QImage::Format_RGB32);
  image.fill(qRgb(255, 255, 255));
  // Rows 2 to 5, so two white rows of two bytes each are left above and below: the runs of four
  // zero bytes that the expected codes count on.
  for (int y = 2; y < 6; ++y) {
    for (int x = 4; x < 12; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
  }
  return Save(folder, "icon.png", image);
}

// 8 x 4 red, but the fourth pixel of the second row blue: RGB565 F800 (bytes 00 F8) and
// 001F (bytes 1F 00) little-endian.
std::string RedWithBlue(const TempFolder& folder) {
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(qRgb(255, 0, 0));
  // Pixel 1 x 8 + 3 = 11 counted from 0, so 11 red pixels stand before the blue one and 20 after
  // it. The rle cases and the damage test rely on these counts.
  image.setPixel(3, 1, qRgb(0, 0, 255));
  return Save(folder, "red.png", image);
}

// 4 x 16, its top 8 rows black: in pages, page 0 is FF FF FF FF and page 1 00 00 00 00.
std::string TopHalf(const TempFolder& folder) {
  // A page is eight rows high with a byte for each column, so this picture makes two pages of four
  // bytes.
  QImage image(4, 16, QImage::Format_RGB32);
  image.fill(qRgb(255, 255, 255));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 4; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
  }
  return Save(folder, "top.png", image);
}

// 32 x 2: black then white halves over a red row. index2 of bwr (0 black, 1 white, 2
// red), four pixels a byte: 00 00 00 00 55 55 55 55, AA x 8. The black/white plane (1
// white) 00 00 FF FF 00 00 00 00, the colour plane 00 00 00 00 FF FF FF FF.
std::string Halves(const TempFolder& folder) {
  QImage image(32, 2, QImage::Format_RGB32);
  image.fill(qRgb(255, 0, 0));
  // Only row 0 is drawn over the red. Its two halves of 16 pixels fill whole bytes in the index
  // format as well as in the planes, so no byte mixes colours.
  for (int x = 0; x < 32; ++x) image.setPixel(x, 0, x < 16 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  return Save(folder, "halves.png", image);
}

// A row of the table of exact outputs, pairing a picture and its options with the text they have
// to give.
struct BytesCase {
  std::string name;
  // A function and not a path, since the picture has to be saved into the temporary folder of the
  // running test.
  std::string (*picture)(const TempFolder&);
  QStringList options;
  std::string text;  // after the made-by line
};

void PrintTo(const BytesCase& c, std::ostream* out) { *out << c.name; }

class ConvertCompressBytes : public testing::TestWithParam<BytesCase> {};

// Compares the whole text after the first line, so the size comment, the macros, the line breaks
// and the order of the arrays are pinned along with the codes.
TEST_P(ConvertCompressBytes, AreTheSchemesCodesWorkedByHand) {
  TempFolder folder;
  const std::string picture = GetParam().picture(folder);
  EXPECT_EQ(AfterMadeBy(Converted(QStringList{Q(picture)} + GetParam().options)), GetParam().text);
}

// In the rle codes a first byte with its top bit set is a run of its low seven bits plus one: 0x83
// is 4 units, 0x8A 11 and 0x93 20. Without that bit it announces literals, 0x07 for 8. PackBits
// writes a run of n as 257 - n, so four is 0xFD. Where there is a row index its bytes count
// towards the size told: for RleRowIndex 18 bytes of codes and 5 entries of two bytes make 28, and
// for PackBitsPages 4 + 6 make 10, more than the 8 bytes uncompressed.
INSTANTIATE_TEST_SUITE_P(
    , ConvertCompressBytes,
    testing::Values(
        // Runs of four 00 codes of two bytes each; the 8 bytes between them one literal.
        BytesCase{"RlePlain",
                  Icon,
                  {"--format", "mono", "--compress", "rle"},
                  "/* compressed: rle, 13 of 16 bytes */\n"
                  "0x83, 0x00, 0x07, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x83, "
                  "0x00,\n"},
        BytesCase{"PackBitsPlain",
                  Icon,
                  {"--format", "mono", "--compress", "packbits"},
                  "/* compressed: packbits, 13 of 16 bytes */\n"
                  "0xFD, 0x00, 0x07, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0xFD, "
                  "0x00,\n"},
        // rle and PackBits take 13 bytes, LZ4 no fewer than 17 (a block of 16 bytes
        // keeps its last 5 literal, and its last match starts 12 before the end): the
        // simpler of the two wins.
        BytesCase{"AutoTakesRle",
                  Icon,
                  {"--format", "mono", "--compress", "auto"},
                  "/* compressed: rle, 13 of 16 bytes */\n"
                  "0x83, 0x00, 0x07, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x83, "
                  "0x00,\n"},
        // Each of the 8 rows is a code or two of its own, 20 bytes and an index of 18:
        // more than the 16 bytes as they are.
        BytesCase{"AutoWithAnIndexTakesNone",
                  Icon,
                  {"--format", "mono", "--compress", "auto", "--row-index", "--declare", "icon"},
                  "#ifndef ICON_H\n#define ICON_H\n\n#include <stdint.h>\n\n"
                  "/* compressed: none, 16 of 16 bytes */\n"
                  "#define icon_WIDTH 16\n#define icon_HEIGHT 8\n"
                  "#define icon_COMPRESSION 0 /* none: the bytes as they are */\n"
                  "#define icon_DECODED_SIZE 16 /* bytes once decoded */\n"
                  "static const uint8_t icon[16] = {\n"
                  "  0x00, 0x00, 0x00, 0x00, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, "
                  "0x00, 0x00, 0x00, 0x00,\n};\n\n#endif\n"},
        // Units of two bytes: 11 red, the blue one literal, 20 red.
        BytesCase{"RleOfRgb565Units",
                  RedWithBlue,
                  {"--format", "rgb565", "--compress", "rle"},
                  "/* compressed: rle, 9 of 64 bytes */\n"
                  "0x8A, 0x00, 0xF8, 0x00, 0x1F, 0x00, 0x93, 0x00, 0xF8,\n"},
        // Each row's codes apart: 8 red; 3 red, the blue, 4 red; 8 red; 8 red.
        BytesCase{"RleRowIndex",
                  RedWithBlue,
                  {"--format", "rgb565", "--compress", "rle", "--row-index", "--declare", "px"},
                  "#ifndef PX_H\n#define PX_H\n\n#include <stdint.h>\n\n"
                  "/* compressed: rle, 28 of 64 bytes */\n"
                  "#define px_WIDTH 8\n#define px_HEIGHT 4\n"
                  "#define px_COMPRESSION 1 /* rle: displaytools_rle.h */\n"
                  "#define px_DECODED_SIZE 64 /* bytes once decoded */\n"
                  "#define px_UNIT 2 /* bytes a unit of rle */\n"
                  "#define px_ROW_COUNT 4 /* px_rows holds one entry more */\n"
                  "static const uint8_t px[18] = {\n"
                  "  0x87, 0x00, 0xF8, 0x82, 0x00, 0xF8, 0x00, 0x1F, 0x00, 0x83, 0x00, 0xF8, "
                  "0x87, 0x00, 0xF8, 0x87,\n  0x00, 0xF8,\n};\n"
                  "static const uint16_t px_rows[5] = {\n"
                  "  0x0000, 0x0003, 0x000C, 0x000F, 0x0012,\n};\n\n#endif\n"},
        // A page row a row of the index.
        BytesCase{"PackBitsPages",
                  TopHalf,
                  {"--format", "mono", "--layout", "pages", "--compress", "packbits", "--row-index",
                   "--declare", "top"},
                  "#ifndef TOP_H\n#define TOP_H\n\n#include <stdint.h>\n\n"
                  "/* compressed: packbits, 10 of 8 bytes */\n"
                  "#define top_WIDTH 4\n#define top_HEIGHT 16\n"
                  "#define top_COMPRESSION 2 /* packbits: displaytools_packbits.h */\n"
                  "#define top_DECODED_SIZE 8 /* bytes once decoded */\n"
                  "#define top_ROW_COUNT 2 /* top_rows holds one entry more */\n"
                  "static const uint8_t top[4] = {\n  0xFD, 0xFF, 0xFD, 0x00,\n};\n"
                  "static const uint16_t top_rows[3] = {\n  0x0000, 0x0002, 0x0004,\n};\n\n"
                  "#endif\n"},
        // The indices compressed, three runs; the palette, which firmware reads as it
        // is, after its line as uncompressed.
        BytesCase{"IndicesBesideTheirPalette",
                  Halves,
                  {"--format", "index2", "--palette", "bwr", "--compress", "rle"},
                  "/* compressed: rle, 6 of 16 bytes */\n"
                  "0x83, 0x00, 0x83, 0x55, 0x87, 0xAA,\n"
                  "// palette\n"
                  "0x0000, 0xFFFF, 0xF800,\n"},
        BytesCase{
            "DeclaredIndicesBesideTheirPalette",
            Halves,
            {"--format", "index2", "--palette", "bwr", "--compress", "rle", "--declare", "pic"},
            "#ifndef PIC_H\n#define PIC_H\n\n#include <stdint.h>\n\n"
            "#define pic_WIDTH 32\n#define pic_HEIGHT 2\n"
            "/* compressed: rle, 6 of 16 bytes */\n"
            "#define pic_COMPRESSION 1 /* rle: displaytools_rle.h */\n"
            "#define pic_DECODED_SIZE 16 /* bytes once decoded */\n"
            "#define pic_UNIT 1 /* bytes a unit of rle */\n"
            "static const uint8_t pic[6] = {\n  0x83, 0x00, 0x83, 0x55, 0x87, 0xAA,\n};\n"
            "#define pic_PALETTE_COUNT 3\n"
            "static const uint16_t pic_palette[3] = {\n  0x0000, 0xFFFF, 0xF800,\n};\n\n"
            "#endif\n"},
        // Each plane on its own: a repeat of two that follows no literal is a run.
        BytesCase{"PlanesEachCompressed",
                  Halves,
                  {"--preset", "epd-bwr", "--compress", "rle"},
                  "/* compressed: rle, 6 of 8 bytes */\n"
                  "0x81, 0x00, 0x81, 0xFF, 0x83, 0x00,\n"
                  "// colour plane\n"
                  "/* compressed: rle, 4 of 8 bytes */\n"
                  "0x83, 0x00, 0x83, 0xFF,\n"}),
    [](const testing::TestParamInfo<BytesCase>& test) { return test.param.name; });

// With --binary there is no made-by line and no size comment, so the output is compared from its
// first byte.
TEST(ConvertCompressBinary, IsTheStreamAlone) {
  TempFolder folder;
  const std::string picture = RedWithBlue(folder);
  // The length is given because the stream holds zero bytes; a string built from the literal alone
  // would end at the first one. These are the codes of RleOfRgb565Units in the table above.
  EXPECT_EQ(Converted({Q(picture), "--format", "rgb565", "--compress", "rle", "--binary"}),
            std::string("\x8A\x00\xF8\x00\x1F\x00\x93\x00\xF8", 9));
  // An index format's --binary is its indices alone, one array.
  EXPECT_EQ(Converted({Q(Halves(folder)), "--format", "index2", "--palette", "bwr", "--compress",
                       "rle", "--binary"}),
            std::string("\x83\x00\x83\x55\x87\xAA", 6));
}

// Naming the scheme none has to give the same result as leaving out --compress, in plain text, a
// declaration, a header and raw bytes.
TEST(ConvertCompressNone, KeepsEveryOutputByteForByte) {
  TempFolder folder;
  const QString picture = Q(SamplePicture());
  const std::vector<QStringList> outputs{{"--format", "rgb565", "--size", "20x12"},
                                         {"--format", "mono", "--declare", "glyph"},
                                         {"--format", "grey4", "--header", "icons"},
                                         {"--format", "rgb888", "--binary"}};
  for (const QStringList& output : outputs) {
    // Puts the options into each failure message, since the loop runs the same lines for all the
    // outputs.
    SCOPED_TRACE(output.join(' ').toStdString());
    const std::string plain = Converted(QStringList{picture} + output);
    const std::string none =
        Converted(QStringList{picture} + output + QStringList{"--compress", "none"});
    // The made-by line names the options given.
    EXPECT_EQ(AfterMadeBy(none), AfterMadeBy(plain));
  }
}

// The firmware's side: a header of each scheme, with and without a row index, compiled
// with the shipped decoder and the uncompressed declaration beside it, decodes whole and
// row by row to the uncompressed bytes.
struct FirmwareCase {
  // Also the test's name, so it has to be made of letters, digits and underscores.
  std::string name;
  QStringList options;  // the format and layout
  // Goes to --compress as it is, and also picks the number the built program is expected to print.
  std::string scheme;
  // Adds --row-index to the call and row-by-row decoding to the program.
  bool rowIndex = false;
};

// Shows a case by its name in GoogleTest's messages.
void PrintTo(const FirmwareCase& c, std::ostream* out) { *out << c.name; }

class CompressedHeaderOnTheFirmware : public testing::TestWithParam<FirmwareCase> {};

// LZ4's rows are blocks apart, not one stream as rle's and PackBits' codes are: with
// an index they decode row by row alone.
std::string DecoderProgram(bool rowIndex, bool whole) {
  // Puts together the C program that includes both headers and compares their arrays. Its exit
  // status tells the step that failed: 1 the decoded size, 2 decoding the whole, 3 its bytes, 4
  // decoding a row, 5 a row's bytes.
  std::string program =
      "#include <stdio.h>\n#include <string.h>\n#include \"plain.h\"\n#include \"packed.h\"\n"
      "#include \"displaytools_rle.h\"\n#include \"displaytools_packbits.h\"\n"
      "#include \"displaytools_lz4.h\"\n"
      "static uint8_t out[packed_DECODED_SIZE + 1];\n";
  // The scheme is chosen by the preprocessor and not by an if, because packed_UNIT is declared for
  // rle only and a branch naming it would not compile for the other schemes. The first branch
  // serves auto, which may leave the bytes as they are.
  if (whole) {
    program +=
        "static int Decode(const uint8_t* data, size_t size, uint8_t* to, size_t to_size) {\n"
        "#if packed_COMPRESSION == 0\n"
        "  if (size != to_size) return -1;\n  memcpy(to, data, size);\n  return 0;\n"
        "#elif packed_COMPRESSION == DISPLAYTOOLS_COMPRESSION_RLE\n"
        "  return displaytools_rle_decode(data, size, to, to_size, packed_UNIT);\n"
        "#elif packed_COMPRESSION == DISPLAYTOOLS_COMPRESSION_PACKBITS\n"
        "  return displaytools_packbits_decode(data, size, to, to_size);\n"
        "#else\n"
        "  return displaytools_lz4_decode(data, size, to, to_size);\n"
        "#endif\n}\n";
  }
  // The decoder gets the whole array with the offsets where row r starts and where the next one
  // does. The index holds one entry more than there are rows, so r + 1 is valid for the last row
  // too.
  if (rowIndex) {
    program +=
        "static int DecodeRow(int r, uint8_t* to, size_t to_size) {\n"
        "#if packed_COMPRESSION == DISPLAYTOOLS_COMPRESSION_RLE\n"
        "  return displaytools_rle_decode_row(packed, sizeof packed, packed_rows[r],\n"
        "                                     packed_rows[r + 1], to, to_size, packed_UNIT);\n"
        "#elif packed_COMPRESSION == DISPLAYTOOLS_COMPRESSION_PACKBITS\n"
        "  return displaytools_packbits_decode_row(packed, sizeof packed, packed_rows[r],\n"
        "                                          packed_rows[r + 1], to, to_size);\n"
        "#else\n"
        "  return displaytools_lz4_decode_row(packed, sizeof packed, packed_rows[r],\n"
        "                                     packed_rows[r + 1], to, to_size);\n"
        "#endif\n}\n";
  }
  // The sizes are compared first: the memcmp calls below read as many bytes as plain has, and this
  // makes sure that the decoded size is the same.
  program +=
      "int main(void) {\n"
      "  if (packed_DECODED_SIZE != sizeof plain) return 1;\n";
  if (whole) {
    program +=
        "  if (Decode(packed, sizeof packed, out, packed_DECODED_SIZE) != 0) return 2;\n"
        "  if (memcmp(out, plain, sizeof plain) != 0) return 3;\n";
  }
  // The rows are decoded from the last to the first into the same buffer, so a decoder that needed
  // the rows before it would fail. A row has the decoded size divided by the row count, and row r
  // of plain starts at r times that.
  if (rowIndex) {
    program +=
        "  {\n    const size_t row = packed_DECODED_SIZE / packed_ROW_COUNT;\n    int r;\n"
        "    for (r = packed_ROW_COUNT - 1; r >= 0; --r) {\n"
        "      if (DecodeRow(r, out, row) != 0) return 4;\n"
        "      if (memcmp(out, (const uint8_t*)plain + (size_t)r * row, row) != 0) return 5;\n"
        "    }\n  }\n";
  }
  // Printing the scheme's number lets the test see that the header names the scheme it was asked
  // for.
  return program + "  printf(\"%d same\\n\", packed_COMPRESSION);\n  return 0;\n}\n";
}

// Converts one picture twice, plain and compressed, builds both headers into a program with the
// decoders, and leaves the comparison to that program.
TEST_P(CompressedHeaderOnTheFirmware, DecodesToTheUncompressedBytes) {
  const Compiler gcc{"GccC99", "gcc", {"-x", "c", "-std=c99"}};
  if (FindCompiler(gcc).isEmpty()) GTEST_SKIP() << "no gcc";
  TempFolder folder;
  // Odd sizes on purpose for the layouts: 13 rows fill one page of eight and only five rows of a
  // second.
  const std::string picture = Save(folder, "pattern.png", Pattern(21, 13));
  const FirmwareCase& c = GetParam();
  // The plain array as bytes, whatever the format's unit, so that both compare alike.
  WriteFile(
      folder / "plain.h",
      Converted(QStringList{Q(picture), "--declare", "plain", "--array-type", "u8"} + c.options));
  // Unlike the plain header this one gets no --array-type, as the compressed data are declared as
  // bytes in any case.
  QStringList packed = QStringList{Q(picture), "--declare", "packed", "--compress",
                                   QString::fromStdString(c.scheme)} +
                       c.options;
  if (c.rowIndex) packed << "--row-index";
  WriteFile(folder / "packed.h", Converted(packed));
  // All three decoders are copied whatever the scheme, because the program includes all their
  // headers.
  for (const char* file : {"displaytools_rle", "displaytools_packbits", "displaytools_lz4"}) {
    for (const char* ending : {".h", ".c"}) {
      // The folder comes from a macro that the build defines, so the test compiles the decoders'
      // own sources.
      fs::copy_file(fs::path(DISPLAYTOOLS_DECODERS_DIR) / (std::string(file) + ending),
                    folder / (std::string(file) + ending));
    }
  }
  // The whole array is decoded in one go except for lz4 with a row index, where the program goes
  // row by row only.
  WriteFile(folder / "main.c", DecoderProgram(c.rowIndex, !(c.scheme == "lz4" && c.rowIndex)));
  std::string error;
  const auto printed = BuildAndRun(
      gcc, folder,
      {"main.c", "displaytools_rle.c", "displaytools_packbits.c", "displaytools_lz4.c"}, error);
  // The generated program is printed with the compiler's error, as the folder is a temporary one.
  ASSERT_TRUE(printed) << error << ReadFile(folder / "main.c");
  if (c.scheme != "auto") {
    // The numbers are those of the _COMPRESSION macro: 1 for rle, 2 for packbits, 3 for lz4.
    const std::string number = c.scheme == "rle" ? "1" : c.scheme == "packbits" ? "2" : "3";
    EXPECT_EQ(*printed, number + " same\n");
  } else {
    // Which scheme auto takes depends on the picture's bytes, so the number is left open and only
    // a successful comparison is asked for.
    EXPECT_TRUE(printed->ends_with(" same\n")) << *printed;
  }
}

// Crosses four layouts with the schemes. The three named schemes come with and without a row index
// and auto only without, so a layout has 7 cases and the whole suite 28.
std::vector<FirmwareCase> FirmwareCases() {
  // The layouts differ in what the decoders see: units of two and three bytes, rows that run down
  // columns, and rows that are pages.
  const std::vector<std::pair<std::string, QStringList>> layouts{
      {"Rgb565", {"--format", "rgb565"}},
      {"Rgb888Big", {"--format", "rgb888", "--byte-order", "big"}},
      {"Grey4Columns", {"--format", "grey4", "--layout", "columns"}},
      {"MonoPages", {"--format", "mono", "--layout", "pages"}}};
  std::vector<FirmwareCase> cases;
  for (const auto& [layout, options] : layouts) {
    for (const std::string scheme : {"rle", "packbits", "lz4", "auto"}) {
      for (const bool rowIndex : {false, true}) {
        std::string name = layout;
        // Makes the first letter a capital by shifting it from a to A, so rle becomes Rle and a
        // name reads Rgb565RleRowIndex.
        name.append(1, static_cast<char>(scheme[0] - 'a' + 'A')).append(scheme.substr(1));
        if (rowIndex) name.append("RowIndex");
        // auto may take none, which has no index to decode a row by.
        if (scheme == "auto" && rowIndex) continue;
        cases.push_back({name, options, scheme, rowIndex});
      }
    }
  }
  return cases;
}

// The list is built when the tests are registered, before any of them runs, so it can hold options
// but no paths of a temporary folder.
INSTANTIATE_TEST_SUITE_P(, CompressedHeaderOnTheFirmware, testing::ValuesIn(FirmwareCases()),
                         [](const testing::TestParamInfo<FirmwareCase>& test) {
                           return test.param.name;
                         });

// The firmware's side of several arrays: each pixel array of a header, compressed on its
// own, decodes by its own macros to the uncompressed array of the same name, and the
// palette is the uncompressed one.
struct ArraysCase {
  // The test's name; ArraysCases starts it with the kind and adds the scheme.
  std::string name;
  QStringList options;
  // Each suffix is put after packed and after plain to get the two arrays' names; an empty one
  // means the array that bears the declared name itself.
  std::vector<std::string> compressed;  // the arrays' suffixes
  // Set when the headers hold a palette, which is compared as it stands and does not go through a
  // decoder.
  bool palette = false;
  // The default lets the list of kinds leave this out; ArraysCases fills it in for each scheme.
  QStringList scheme{};  // --compress and its scheme, and --row-index
};

void PrintTo(const ArraysCase& c, std::ostream* out) { *out << c.name; }

// Puts together a C program that checks several arrays one after another. The scheme is an
// argument at run time here, and not a choice of the preprocessor as in DecoderProgram, because
// each array has a scheme macro of its own and auto may choose differently for each.
std::string ArraysProgram(const ArraysCase& c) {
  std::string program =
      "#include <stdio.h>\n#include <string.h>\n#include \"plain.h\"\n#include \"packed.h\"\n"
      "#include \"displaytools_rle.h\"\n#include \"displaytools_packbits.h\"\n"
      "#include \"displaytools_lz4.h\"\n"
      "static uint8_t out[65536];\n"
      "static int Decode(int scheme, const uint8_t* data, size_t size, size_t to_size,\n"
      "                  size_t unit) {\n"
      "  if (to_size > sizeof out) return -1;\n"
      "  switch (scheme) {\n"
      "    case 0:\n      if (size != to_size) return -1;\n"
      "      memcpy(out, data, size);\n      return 0;\n"
      "    case DISPLAYTOOLS_COMPRESSION_RLE:\n"
      "      return displaytools_rle_decode(data, size, out, to_size, unit);\n"
      "    case DISPLAYTOOLS_COMPRESSION_PACKBITS:\n"
      "      return displaytools_packbits_decode(data, size, out, to_size);\n"
      "    default:\n      return displaytools_lz4_decode(data, size, out, to_size);\n  }\n}\n"
      "int main(void) {\n";
  // The statuses count up from 10, three for each array: 10 to 12 for the first, 13 to 15 for the
  // second. That leaves 2 to 4 for the palette, so a status points to one check.
  int failure = 10;
  for (const std::string& suffix : c.compressed) {
    const std::string packed = "packed" + suffix;
    const std::string plain = "plain" + suffix;
    // Only rle arrays have a _UNIT macro, so the argument is chosen by an #ifdef in the middle of
    // the call, and 1 stands in where the scheme ignores it. A directive needs a line of its own,
    // hence the newlines around them; and Decode has to stay a function, since directives within a
    // macro's arguments are undefined.
    const std::string unit =
        "#ifdef " + packed + "_UNIT\n  " + packed + "_UNIT\n#else\n  1\n#endif\n";
    program += "  if (" + packed + "_DECODED_SIZE != sizeof " + plain + ") return " +
               std::to_string(failure++) + ";\n";
    // The size passed is that of the plain array, which the check before has matched with the
    // header's macro; Decode itself refuses a size larger than its buffer.
    program += "  if (Decode(" + packed + "_COMPRESSION, " + packed + ", sizeof " + packed +
               ", sizeof " + plain + ",\n" + unit + ") != 0) return " + std::to_string(failure++) +
               ";\n";
    program += "  if (memcmp(out, " + plain + ", sizeof " + plain + ") != 0) return " +
               std::to_string(failure++) + ";\n";
  }
  // The sizes are compared before the bytes, so that memcmp reads no further than both arrays
  // reach.
  if (c.palette) {
    program +=
        "  if (packed_PALETTE_COUNT != plain_PALETTE_COUNT) return 2;\n"
        "  if (sizeof packed_palette != sizeof plain_palette) return 3;\n"
        "  if (memcmp(packed_palette, plain_palette, sizeof plain_palette) != 0) return 4;\n";
  }
  return program + "  printf(\"same\\n\");\n  return 0;\n}\n";
}

class CompressedArraysOnTheFirmware : public testing::TestWithParam<ArraysCase> {};

// The same steps as for the single array, but with formats that give more than one array. The
// program prints one word, as the scheme may differ from array to array.
TEST_P(CompressedArraysOnTheFirmware, EachDecodesToItsUncompressedArray) {
  const Compiler gcc{"GccC99", "gcc", {"-x", "c", "-std=c99"}};
  if (FindCompiler(gcc).isEmpty()) GTEST_SKIP() << "no gcc";
  TempFolder folder;
  // ARGB32 gives the picture an alpha channel, which the rgb565a8 and --mask kinds turn into an
  // array of its own.
  const std::string picture = Save(folder, "pattern.png", Pattern(21, 13, QImage::Format_ARGB32));
  const ArraysCase& c = GetParam();
  WriteFile(
      folder / "plain.h",
      Converted(QStringList{Q(picture), "--declare", "plain", "--array-type", "u8"} + c.options));
  // Kept in a variable so that a failure can print the header along with the program.
  const std::string header =
      Converted(QStringList{Q(picture), "--declare", "packed"} + c.options + c.scheme);
  WriteFile(folder / "packed.h", header);
  for (const char* file : {"displaytools_rle", "displaytools_packbits", "displaytools_lz4"}) {
    for (const char* ending : {".h", ".c"}) {
      fs::copy_file(fs::path(DISPLAYTOOLS_DECODERS_DIR) / (std::string(file) + ending),
                    folder / (std::string(file) + ending));
    }
  }
  // The program depends on the case's suffixes and palette flag only, so it is the same text for
  // all the schemes of a kind.
  WriteFile(folder / "main.c", ArraysProgram(c));
  std::string error;
  const auto printed = BuildAndRun(
      gcc, folder,
      {"main.c", "displaytools_rle.c", "displaytools_packbits.c", "displaytools_lz4.c"}, error);
  ASSERT_TRUE(printed) << error << ReadFile(folder / "main.c") << header;
  EXPECT_EQ(*printed, "same\n");
}

// Crosses the four kinds of output with the four schemes into 16 cases. Each starts as a copy of
// its kind and gets the scheme's name and options added.
std::vector<ArraysCase> ArraysCases() {
  // The suffixes are those convert gives its arrays: the two planes of the e-paper preset both
  // have one, while the other kinds keep the main array under the bare name.
  const std::vector<ArraysCase> kinds{
      {"Index4", {"--format", "index4", "--palette", "acep7"}, {""}, true},
      {"EpdBwr", {"--preset", "epd-bwr"}, {"_bw", "_colour"}, false},
      {"Rgb565a8", {"--format", "rgb565a8"}, {"", "_alpha"}, false},
      {"Rgb565Mask", {"--format", "rgb565", "--mask"}, {"", "_mask"}, false}};
  std::vector<ArraysCase> cases;
  for (const ArraysCase& kind : kinds) {
    for (const std::string scheme : {"rle", "packbits", "lz4", "auto"}) {
      ArraysCase each = kind;
      each.name.append(1, static_cast<char>(scheme[0] - 'a' + 'A')).append(scheme.substr(1));
      // Passed behind the kind's options for the packed header alone; the plain one is made
      // without it.
      each.scheme = {"--compress", QString::fromStdString(scheme)};
      // Codes that end with each row are one stream too: the row index's names compile.
      if (scheme == "rle") each.scheme << "--row-index";
      cases.push_back(each);
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(, CompressedArraysOnTheFirmware, testing::ValuesIn(ArraysCases()),
                         [](const testing::TestParamInfo<ArraysCase>& test) {
                           return test.param.name;
                         });

// show draws a compressed output as it draws the uncompressed one; check remakes it.
TEST(ShowCompressed, DrawsWhatTheUncompressedTextDraws) {
  TempFolder folder;
  const std::string picture = Save(folder, "pattern.png", Pattern(19, 11));
  const QStringList format{"--format", "rgb565"};
  // The uncompressed header gives the reference picture. An ASSERT, since the steps below have
  // nothing to compare with if it is not made.
  ASSERT_EQ(RunDisplaytools(QStringList{"convert", Q(picture), "-o", Q(folder / "plain.h"),
                                        "--declare", "plain"} +
                            format)
                .exitCode,
            0);
  ASSERT_EQ(RunDisplaytools({"show", Q(folder / "plain.h"), "-o", Q(folder / "plain.png"),
                             "--format", "rgb565"})
                .exitCode,
            0);
  // The reference is what show draws and not the picture that went in, because RGB565 keeps fewer
  // bits of a colour than the picture has.
  const QImage expected(Q(folder / "plain.png"));
  // Two null images compare equal, so without this a reference that failed to load could let the
  // comparisons below pass.
  ASSERT_FALSE(expected.isNull());
  // Between them these cover plain text, a single declaration and a table header, with and without
  // a row index.
  const std::vector<QStringList> outputs{
      {"--compress", "rle", "--size", "19x11"},
      {"--compress", "lz4", "--declare", "px"},
      {"--compress", "packbits", "--declare", "px", "--row-index"},
      {"--compress", "auto", "--header", "pics"},
      {"--compress", "lz4", "--header", "pics", "--row-index"}};
  for (const QStringList& output : outputs) {
    SCOPED_TRACE(output.join(' ').toStdString());
    const fs::path text = folder / "packed.h";
    ASSERT_EQ(RunDisplaytools(QStringList{"convert", Q(picture), "-o", Q(text)} + format + output)
                  .exitCode,
              0);
    QStringList show = QStringList{"show", Q(text), "-o", Q(folder / "shown.png")} + format;
    // Plain C text tells no size.
    if (output.contains("--size")) show += QStringList{"--size", "19x11"};
    const ProgramRun shown = RunDisplaytools(show);
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const QImage image(Q(folder / "shown.png"));
    // A table header is drawn with a caption, so the picture shown is higher than the reference
    // and only a part of it is compared.
    if (output.contains("--header")) {
      // A header's array stands under its name: the picture is at its bottom left.
      ASSERT_GE(image.height(), expected.height());
      // The copy starts at the shown height less the reference's height, so it takes the bottom
      // rows. The check before this keeps that start from going negative.
      EXPECT_EQ(
          image.copy(0, image.height() - expected.height(), expected.width(), expected.height()),
          expected);
    } else {
      EXPECT_EQ(image, expected);
    }
    // The file alone is passed, without format or scheme, so what is needed to make it again has
    // to come from the file itself.
    const ProgramRun checked = RunDisplaytools({"check", Q(text)});
    EXPECT_EQ(checked.exitCode, 0) << checked.out << checked.err;
  }
  // Raw bytes say nothing about themselves, so show has to be told the size, the format and the
  // scheme that convert used.
  ASSERT_EQ(RunDisplaytools(QStringList{"convert", Q(picture), "-o", Q(folder / "px.bin"),
                                        "--compress", "lz4", "--binary"} +
                            format)
                .exitCode,
            0);
  const ProgramRun binary =
      RunDisplaytools(QStringList{"show", Q(folder / "px.bin"), "-o", Q(folder / "bin.png"),
                                  "--binary", "--size", "19x11", "--compress", "lz4"} +
                      format);
  ASSERT_EQ(binary.exitCode, 0) << binary.err;
  EXPECT_EQ(QImage(Q(folder / "bin.png")), expected);
}

// A damaged array is refused with its reason, and nothing is drawn.
TEST(ShowCompressed, RefusesADamagedArrayWithItsReason) {
  TempFolder folder;
  const std::string picture = RedWithBlue(folder);
  // One edit of a good output: the first place where from stands is replaced by to, and the reason
  // has to occur in the error.
  struct Damage {
    QStringList options;
    std::string from, to;
    std::string reason;
  };
  // The array has 8 x 4 pixels of two bytes, 64 in all. A run of 12 gives 12 + 1 + 20 = 33 units,
  // 66 bytes, too many; cutting the last run to 19 gives 31 units, 62 bytes, too few. The swapped
  // index reads 0, 12, 3, so it goes back at entry 2 counted from 0. Plain text has no name, so
  // its message speaks of the array.
  const std::vector<Damage> damages{
      // A run of 12 in place of 11: the array decodes past its 64 bytes.
      {{"--compress", "rle", "--declare", "px"},
       "0x8A",
       "0x8B",
       "px does not decode by rle to its 64 bytes"},
      {{"--compress", "rle", "--declare", "px", "--row-index"},
       "0x0003, 0x000C",
       "0x000C, 0x0003",
       "px_rows goes back at its entry 2"},
      {{"--compress", "rle", "--declare", "px"},
       "#define px_UNIT 2",
       "#define px_UNIT 5",
       "px_UNIT is '5', not a number from 1 to 4"},
      {{"--compress", "rle"}, "0x93", "0x92", "the array does not decode by rle to its 64 bytes"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.reason);
    std::string text = Converted(QStringList{Q(picture), "--format", "rgb565"} + damage.options);
    const std::size_t at = text.find(damage.from);
    // Makes sure the damage is really done: if convert's output changes and the piece is gone, the
    // test stops here, as replace would throw on npos.
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, damage.from.size(), damage.to);
    WriteFile(folder / "px.h", text);
    const ProgramRun run = RunDisplaytools(
        {"show", Q(folder / "px.h"), "-o", Q(folder / "px.png"), "--format", "rgb565"});
    // Status 1 and not 2, since the command line is in order and the file is at fault.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(damage.reason), std::string::npos) << run.err;
    // No pass of the loop may leave this file behind, so it still means something in the later
    // ones.
    EXPECT_FALSE(fs::exists(folder / "px.png"));
  }
}

// A row of the table of refused options. The picture is a good one, so the refusal can only be due
// to the options.
struct RefusalCase {
  std::string name;
  QStringList arguments;  // after "convert PICTURE"
  std::string line;       // the error's first line
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class ConvertCompressRefusal : public testing::TestWithParam<RefusalCase> {};

// No -o is given, so a run that went ahead would write to standard output; the empty output shows
// that nothing was converted.
TEST_P(ConvertCompressRefusal, IsAUsageErrorThatSaysWhy) {
  const ProgramRun run =
      RunDisplaytools(QStringList{"convert", Q(SampleGlyph())} + GetParam().arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  // The newline is part of the comparison, so the line may not go on after the expected text. If
  // there is none, npos + 1 is 0 and the empty string fails the comparison.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), FailureLine(GetParam().line));
}

// The limit is 4096 x 4096 = 16777216 pixels. SeveralPastTheBudget is one column over it, 4097 x
// 4096 = 16781312, so it pins the edge, and PastTheBudget is twice the limit. DecodersName is
// refused because the include guard is made from the declared name, as px gives PX_H, and would be
// the one of a decoder's header; the compiler would then skip whichever of the two came second.
INSTANTIATE_TEST_SUITE_P(
    , ConvertCompressRefusal,
    testing::Values(
        RefusalCase{"UnknownScheme",
                    {"--compress", "zip"},
                    "--compress wants one of none, rle, packbits, lz4, auto, not 'zip'."},
        RefusalCase{
            "RowIndexAlone", {"--row-index", "--declare", "g"}, "--row-index needs --compress."},
        RefusalCase{"RowIndexInPlainText",
                    {"--compress", "rle", "--row-index"},
                    "--row-index needs --declare or --header."},
        RefusalCase{"AutoInBytes",
                    {"--compress", "auto", "--binary"},
                    "--compress auto does not apply to --binary."},
        RefusalCase{"FixedText",
                    {"--preset", "xbm", "--compress", "rle"},
                    "--compress does not apply to --preset xbm, whose text is fixed."},
        RefusalCase{"Frames",
                    {"--compress", "lz4", "--frames", "all"},
                    "--compress lz4 does not apply to --frames all."},
        RefusalCase{"DecodersName",
                    {"--compress", "rle", "--declare", "displaytools_lz4"},
                    "--declare cannot take 'displaytools_lz4' with --compress: "
                    "DISPLAYTOOLS_LZ4_H is a name of the decoders' headers."},
        RefusalCase{"PlanesInBytes",
                    {"--preset", "epd-bwr", "--binary", "--compress", "rle"},
                    "--compress rle does not apply to --binary."},
        // Each array is held whole in turn: the budget is the values' as ever.
        RefusalCase{
            "SeveralPastTheBudget",
            {"--format", "index2", "--palette", "bwr", "--compress", "lz4", "--size", "4097x4096"},
            "--compress holds the whole array in memory, and 4097x4096 is more than "
            "16777216 pixels (4096x4096): use a smaller --size, or leave out "
            "--compress."},
        RefusalCase{"PastTheBudget",
                    {"--compress", "rle", "--size", "8192x4096"},
                    "--compress holds the whole array in memory, and 8192x4096 is more than "
                    "16777216 pixels (4096x4096): use a smaller --size, or leave out "
                    "--compress."}),
    [](const testing::TestParamInfo<RefusalCase>& test) { return test.param.name; });

}  // namespace
