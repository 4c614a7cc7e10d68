// font --compress and --row-index: the glyph set's bitmaps compressed whole, or a glyph a
// row, decoded by the shipped decoders on the firmware's side glyph by glyph to the
// uncompressed bitmaps; drawn by show as the uncompressed set; and the refusals.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

#include "ConvertSupport.h"
#include "HostCompiler.h"
#include "RunDisplaytools.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

const QString kHand = DISPLAYTOOLS_FONT_TEST_DIR "/hand.bdf";
// The hand font has five glyphs: ' ' (no ink), '.', 'A', 'W' and 'j'.
const QStringList kHandOptions{kHand, "--missing", "skip"};

std::string Font(const QStringList& arguments) {
  const ProgramRun run = RunDisplaytools(QStringList{"font"} + arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return run.out;
}

struct GlyphCase {
  std::string scheme;
  bool rowIndex = false;
};

void PrintTo(const GlyphCase& c, std::ostream* out) {
  *out << c.scheme << (c.rowIndex ? " row index" : "");
}

class CompressedGlyphsOnTheFirmware : public testing::TestWithParam<GlyphCase> {};

// Decodes each glyph as a firmware that draws one glyph at a time: with a row index from
// its offset to the next glyph's (the last to the bitmaps' end), into a buffer of its own
// size; without one the bitmaps whole, each glyph at its offset once decoded.
std::string GlyphProgram(bool rowIndex) {
  std::string program =
      "#include <stdio.h>\n#include <string.h>\n#include \"plain.h\"\n#include \"packed.h\"\n"
      "#include \"displaytools_rle.h\"\n#include \"displaytools_packbits.h\"\n"
      "#include \"displaytools_lz4.h\"\n"
      "static uint8_t out[packed_bitmaps_DECODED_SIZE + 1];\n"
      "static size_t End(const struct plain_glyph* glyphs, int i, size_t last) {\n"
      "  return i + 1 < plain_GLYPH_COUNT ? glyphs[i + 1].offset : last;\n}\n"
      "static size_t PackedEnd(int i, size_t last) {\n"
      "  return i + 1 < packed_GLYPH_COUNT ? packed_glyphs[i + 1].offset : last;\n}\n";
  if (rowIndex) {
    program +=
        "static int Decode(size_t start, size_t next, uint8_t* to, size_t size) {\n"
        // auto may take none, whose offsets are the bitmaps' as they are.
        "#if packed_bitmaps_COMPRESSION == 0\n"
        "  memcpy(to, packed_bitmaps + start, size);\n  return next - start == size ? 0 : -1;\n"
        "#elif packed_bitmaps_COMPRESSION == DISPLAYTOOLS_COMPRESSION_RLE\n"
        "  return displaytools_rle_decode_row(packed_bitmaps, sizeof packed_bitmaps, start, "
        "next, to, size, packed_bitmaps_UNIT);\n"
        "#elif packed_bitmaps_COMPRESSION == DISPLAYTOOLS_COMPRESSION_PACKBITS\n"
        "  return displaytools_packbits_decode_row(packed_bitmaps, sizeof packed_bitmaps, "
        "start, next, to, size);\n"
        "#else\n"
        "  return displaytools_lz4_decode_row(packed_bitmaps, sizeof packed_bitmaps, start, "
        "next, to, size);\n"
        "#endif\n}\n";
  } else {
    program +=
        "static int Decode(uint8_t* to, size_t size) {\n"
        "#if packed_bitmaps_COMPRESSION == 0\n"
        "  memcpy(to, packed_bitmaps, size);\n  return sizeof packed_bitmaps == size ? 0 : -1;\n"
        "#elif packed_bitmaps_COMPRESSION == DISPLAYTOOLS_COMPRESSION_RLE\n"
        "  return displaytools_rle_decode(packed_bitmaps, sizeof packed_bitmaps, to, size, "
        "packed_bitmaps_UNIT);\n"
        "#elif packed_bitmaps_COMPRESSION == DISPLAYTOOLS_COMPRESSION_PACKBITS\n"
        "  return displaytools_packbits_decode(packed_bitmaps, sizeof packed_bitmaps, to, size);\n"
        "#else\n"
        "  return displaytools_lz4_decode(packed_bitmaps, sizeof packed_bitmaps, to, size);\n"
        "#endif\n}\n";
  }
  program +=
      "int main(void) {\n"
      "  const size_t decoded = packed_bitmaps_DECODED_SIZE;\n"
      "  int i;\n"
      "  if (packed_GLYPH_COUNT != plain_GLYPH_COUNT) return 1;\n";
  if (!rowIndex) {
    program += "  if (Decode(out, decoded) != 0) return 2;\n";
  }
  program +=
      "  for (i = 0; i < plain_GLYPH_COUNT; ++i) {\n"
      "    const size_t size = End(plain_glyphs, i, decoded) - plain_glyphs[i].offset;\n";
  if (rowIndex) {
    program +=
        "    if (Decode(packed_glyphs[i].offset, PackedEnd(i, sizeof packed_bitmaps), out, "
        "size) != 0) return 3;\n"
        "    if (size > 0 && memcmp(out, plain_bitmaps + plain_glyphs[i].offset, size) != 0) "
        "return 4;\n";
  } else {
    program +=
        "    if (packed_glyphs[i].offset != plain_glyphs[i].offset) return 5;\n"
        "    if (PackedEnd(i, decoded) != End(plain_glyphs, i, decoded)) return 6;\n"
        "    if (size > 0 && memcmp(out + packed_glyphs[i].offset, plain_bitmaps + "
        "plain_glyphs[i].offset, size) != 0) return 7;\n";
  }
  return program + "  }\n  printf(\"%d glyphs\\n\", i);\n  return 0;\n}\n";
}

TEST_P(CompressedGlyphsOnTheFirmware, DecodeGlyphByGlyphToTheUncompressedBitmaps) {
  const Compiler gcc{"GccC99", "gcc", {"-x", "c", "-std=c99"}};
  if (FindCompiler(gcc).isEmpty()) GTEST_SKIP() << "no gcc";
  TempFolder folder;
  const GlyphCase& c = GetParam();
  WriteFile(folder / "plain.h", Font(kHandOptions + QStringList{"--declare", "plain"}));
  QStringList packed = kHandOptions + QStringList{"--declare", "packed", "--compress",
                                                  QString::fromStdString(c.scheme)};
  if (c.rowIndex) packed << "--row-index";
  WriteFile(folder / "packed.h", Font(packed));
  for (const char* file : {"displaytools_rle", "displaytools_packbits", "displaytools_lz4"}) {
    for (const char* ending : {".h", ".c"}) {
      fs::copy_file(fs::path(DISPLAYTOOLS_DECODERS_DIR) / (std::string(file) + ending),
                    folder / (std::string(file) + ending));
    }
  }
  WriteFile(folder / "main.c", GlyphProgram(c.rowIndex));
  std::string error;
  EXPECT_EQ(
      BuildAndRun(gcc, folder,
                  {"main.c", "displaytools_rle.c", "displaytools_packbits.c", "displaytools_lz4.c"},
                  error),
      "5 glyphs\n")
      << error << ReadFile(folder / "packed.h");
}

INSTANTIATE_TEST_SUITE_P(, CompressedGlyphsOnTheFirmware,
                         testing::Values(GlyphCase{"rle", false}, GlyphCase{"rle", true},
                                         GlyphCase{"packbits", false}, GlyphCase{"packbits", true},
                                         GlyphCase{"lz4", false}, GlyphCase{"lz4", true},
                                         GlyphCase{"auto", false}, GlyphCase{"auto", true}),
                         [](const testing::TestParamInfo<GlyphCase>& test) {
                           return test.param.scheme + (test.param.rowIndex ? "RowIndex" : "");
                         });

// The glyph table's offsets with a row index are where each glyph's codes begin: worked
// by hand for rle over the hand font's bitmaps (' ' none, '.' 80, 'A' 20 50 88 88 F8 88
// 88, ...): no code for the empty glyph, a literal code of one byte for '.' (00 80), and
// 'A' one literal code of 7, its repeats of two joining it.
TEST(FontCompress, RowIndexOffsetsAreWhereEachGlyphsCodesBegin) {
  const std::string text =
      Font(kHandOptions + QStringList{"--compress", "rle", "--row-index", "--declare", "hand"});
  EXPECT_NE(text.find("#define hand_bitmaps_COMPRESSION 1 /* rle: displaytools_rle.h */\n"
                      "#define hand_bitmaps_DECODED_SIZE 24 /* bytes once decoded */\n"
                      "#define hand_bitmaps_UNIT 1 /* bytes a unit of rle */\n"
                      "#define hand_bitmaps_ROW_COUNT 5 /* a glyph a row: each glyph's offset "
                      "is where its codes begin */\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  {0x0020, 0, 0, 0, 0, 0, 4}, /* U+0020 ' ' */\n"
                      "  {0x002E, 0, 1, 1, 1, -2, 3}, /* U+002E '.' */\n"
                      "  {0x0041, 2, 5, 7, 0, -7, 6}, /* U+0041 'A' */\n"),
            std::string::npos)
      << text;
}

// show draws a compressed glyph set as the uncompressed one, and check remakes it.
TEST(FontCompress, ShowDrawsWhatTheUncompressedSetDraws) {
  TempFolder folder;
  WriteFile(folder / "plain.h", Font(kHandOptions + QStringList{"--declare", "plain"}));
  ASSERT_EQ(RunDisplaytools(
                {"show", Q(folder / "plain.h"), "-o", Q(folder / "plain.png"), "--text", "AW.j"})
                .exitCode,
            0);
  const QImage expected(Q(folder / "plain.png"));
  ASSERT_FALSE(expected.isNull());
  const std::vector<QStringList> outputs{{"--compress", "rle", "--declare", "g"},
                                         {"--compress", "lz4", "--row-index", "--declare", "g"},
                                         {"--compress", "packbits", "--header", "g"},
                                         {"--compress", "auto", "--row-index", "--header", "g"}};
  for (const QStringList& output : outputs) {
    SCOPED_TRACE(output.join(' ').toStdString());
    const fs::path text = folder / "g.h";
    ASSERT_EQ(
        RunDisplaytools(QStringList{"font"} + kHandOptions + output + QStringList{"-o", Q(text)})
            .exitCode,
        0);
    const ProgramRun shown =
        RunDisplaytools({"show", Q(text), "-o", Q(folder / "g.png"), "--text", "AW.j"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(QImage(Q(folder / "g.png")), expected);
    const ProgramRun checked = RunDisplaytools({"check", Q(text)});
    EXPECT_EQ(checked.exitCode, 0) << checked.out << checked.err;
  }
}

TEST(FontCompress, ShowRefusesAGlyphWhoseCodesAreDamaged) {
  TempFolder folder;
  std::string text =
      Font(kHandOptions + QStringList{"--compress", "rle", "--row-index", "--declare", "hand"});
  // 'A''s offset one byte on: the codes of '.' before it then end a byte late.
  const std::string from = "{0x0041, 2,";
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, from.size(), "{0x0041, 3,");
  WriteFile(folder / "hand.h", text);
  const ProgramRun run =
      RunDisplaytools({"show", Q(folder / "hand.h"), "-o", Q(folder / "hand.png")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("line 40: the codes of U+002E '.' do not decode by rle to its 1 bytes"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(folder / "hand.png"));
}

TEST(FontCompress, RefusesWhereNoSchemeFits) {
  const std::vector<std::pair<QStringList, std::string>> refusals{
      {{"--compress", "zip"}, "--compress"},
      {{"--compress", "rle", "--binary"}, "--binary"},
      {{"--row-index", "--declare", "g"}, "--row-index needs --compress"},
      {{"--preset", "gfx", "--compress", "rle"}, "--compress"},
      {{"--preset", "u8g2", "--compress", "lz4"}, "--compress"},
      {{"--preset", "vlw", "--row-index"}, "--row-index"}};
  for (const auto& [options, mention] : refusals) {
    SCOPED_TRACE(options.join(' ').toStdString());
    const ProgramRun run = RunDisplaytools(QStringList{"font"} + kHandOptions + options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    const std::string line = run.err.substr(0, run.err.find('\n'));
    EXPECT_NE(line.find(mention), std::string::npos) << line;
  }
}

}  // namespace
