// convert, then show with the same options, of the outputs of several arrays a picture:
// an index format through its palette, a tricolour panel's planes, the alpha outputs and
// a mask come back as the picture the display shows. The pictures are drawn in the
// palettes' own inks, and their alpha is 0 or 255, so that what comes back is the
// picture itself, or the background where it is transparent.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>

#include "ConvertSupport.h"
#include "HostCompiler.h"
#include "RunDisplaytools.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

// 7 x 3 of the given inks in turn, a pixel transparent where x == y when asked.
QImage Inked(const std::vector<QRgb>& inks, bool holes = false) {
  QImage picture(7, 3, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb ink = inks[static_cast<std::size_t>(x + 2 * y) % inks.size()];
      picture.setPixel(x, y, holes && x == y ? qRgba(qRed(ink), 0, 0, 0) : ink);
    }
  }
  return picture;
}

// Orange, FF8000, is FF8200 in an RGB565 palette: itself only in rgb888 entries.
const std::vector<QRgb> kAcep7{qRgb(0, 0, 0),    qRgb(255, 255, 255), qRgb(0, 255, 0),
                               qRgb(0, 0, 255),  qRgb(255, 0, 0),     qRgb(255, 255, 0),
                               qRgb(255, 128, 0)};
const std::vector<QRgb> kAcep6(kAcep7.begin(), kAcep7.end() - 1);
const std::vector<QRgb> kBwr{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0)};
const std::vector<QRgb> kBw{qRgb(0, 0, 0), qRgb(255, 255, 255)};
// Exact in RGB565: every channel 0 or 255.
const std::vector<QRgb> kPrimaries{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                   qRgb(255, 255, 255), qRgb(0, 0, 0)};

struct Trip {
  QStringList convert;  // after the picture and -o
  QStringList show;     // after the text and -o
  std::vector<QRgb> inks;
  bool holes = false;
  // What shows through a transparent pixel: --background, or show's own where the
  // colours are not composed and none applies.
  QRgb under = qRgb(0x10, 0x20, 0x30);
};

constexpr QRgb kShowsBackground = qRgb(0xF0, 0xF0, 0xF0);

// The picture as the display shows it: its own colour, or what lies under it where it is
// transparent.
void ExpectShownAsThePicture(const QImage& shown, const QImage& picture, QRgb under) {
  ASSERT_EQ(shown.size(), picture.size());
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb source = picture.pixel(x, y);
      const QRgb expected = qAlpha(source) == 0 ? under : (source | 0xFF000000u);
      ASSERT_EQ(shown.pixel(x, y), expected) << "at " << x << "," << y;
    }
  }
}

void ExpectRoundTrip(const TempFolder& folder, const Trip& trip) {
  SCOPED_TRACE(trip.convert.join(' ').toStdString());
  const QImage picture = Inked(trip.inks, trip.holes);
  picture.save(Q(folder / "picture.png"));
  const ProgramRun convert = RunDisplaytools(
      QStringList{"convert", Q(folder / "picture.png"), "-o", Q(folder / "text")} + trip.convert);
  ASSERT_EQ(convert.exitCode, 0) << convert.err;
  const ProgramRun show = RunDisplaytools(
      QStringList{"show", Q(folder / "text"), "-o", Q(folder / "shown.png")} + trip.show);
  ASSERT_EQ(show.exitCode, 0) << show.err;
  ExpectShownAsThePicture(QImage(Q(folder / "shown.png")).convertToFormat(QImage::Format_RGB32),
                          picture, trip.under);
}

TEST(ConvertRoundTripThroughShow, EveryOutputOfSeveralArraysComesBackAsItsPicture) {
  TempFolder folder;
  WriteFile(folder / "inks.gpl", "GIMP Palette\n0 0 0 black\n255 255 255 white\n255 0 0 red\n");
  const QStringList bg{"--background", "102030"};
  const QStringList size{"--size", "7x3"};
  const QStringList acep7{"--format", "index4", "--palette", "acep7"};
  const QStringList rgb565a8{"--format", "rgb565a8"};
  const QStringList index1{"--format", "index1", "--palette", "bw", "--layout", "pages"};
  const QStringList index2{"--format", "index2",  "--palette",   "bwr",
                           "--layout", "columns", "--bit-order", "lsb"};
  const std::vector<Trip> trips{
      {index1, index1 + size, kBw},
      {index2 + QStringList{"--declare", "p"}, index2, kBwr},
      {acep7, acep7 + size, kAcep6},
      {acep7 + QStringList{"--declare", "p"}, acep7, kAcep6},
      {acep7 + QStringList{"--binary"}, acep7 + size + QStringList{"--binary"}, kAcep7},
      {{"--preset", "acep7", "--layout", "columns", "--declare", "p"},
       {"--preset", "acep7", "--layout", "columns"},
       kAcep6},
      {{"--format", "index8", "--palette", "acep7", "--palette-format", "rgb888", "--header", "h"},
       {"--format", "index8", "--palette-format", "rgb888"},
       kAcep7},
      {{"--format", "index2", "--palette-format", "argb8888"},
       QStringList{"--format", "index2", "--palette-format", "argb8888"} + size,
       kBwr},
      {{"--format", "index2", "--palette", Q(folder / "inks.gpl")},
       QStringList{"--format", "index2", "--palette", Q(folder / "inks.gpl")} + size,
       kBwr},
      {{"--preset", "epd-bwr", "--declare", "p"}, {"--preset", "epd-bwr"}, kBwr},
      {{"--preset", "epd-bwr", "--binary", "--invert-plane", "colour"},
       QStringList{"--preset", "epd-bwr", "--binary", "--invert-plane", "colour"} + size,
       kBwr},
      {{"--format", "index2", "--palette", Q(folder / "inks.gpl"), "--planes", "--layout", "pages",
        "--invert-plane", "bw", "--declare", "p"},
       {"--format", "index2", "--palette", Q(folder / "inks.gpl"), "--planes", "--layout", "pages",
        "--invert-plane", "bw"},
       kBwr},
      {{"--format", "argb8888", "--alpha", "keep"},
       QStringList{"--format", "argb8888", "--alpha", "keep"} + size,
       kPrimaries,
       true,
       kShowsBackground},
      {{"--format", "argb8888", "--alpha", "premultiplied", "--declare", "p"},
       {"--format", "argb8888", "--alpha", "premultiplied"},
       kPrimaries,
       true,
       kShowsBackground},
      {rgb565a8 + QStringList{"--declare", "p"}, rgb565a8, kPrimaries, true, kShowsBackground},
      {rgb565a8 + QStringList{"--binary", "--byte-order", "big"},
       rgb565a8 + size + QStringList{"--binary", "--byte-order", "big"}, kPrimaries, true,
       kShowsBackground},
      {rgb565a8, rgb565a8 + size, kPrimaries, true, kShowsBackground},
      {QStringList{"--format", "rgb565", "--mask", "--declare", "p"} + bg,
       QStringList{"--format", "rgb565", "--mask", "--declare", "p"} + bg, kPrimaries, true},
      {QStringList{"--format", "index4", "--palette", "acep7", "--mask", "--header", "h"} + bg,
       QStringList{"--format", "index4", "--palette", "acep7", "--mask", "--header", "h"} + bg,
       kAcep6, true},
  };
  for (const Trip& trip : trips) ExpectRoundTrip(folder, trip);
}

// Each pixel array compressed on its own, the palette as it is: show decodes each by the
// scheme its text names (show is not told it, but for --binary), and check remakes it.
TEST(ConvertRoundTripThroughShow, CompressedArraysComeBackAsTheirPictureAndCheck) {
  TempFolder folder;
  const QStringList size{"--size", "7x3"};
  const QStringList acep7{"--format", "index4", "--palette", "acep7"};
  const QStringList rgb565a8{"--format", "rgb565a8"};
  const QStringList bwr{"--preset", "epd-bwr"};
  const QStringList mask{"--format", "rgb565", "--mask", "--background", "102030"};
  const std::vector<Trip> trips{
      {acep7 + QStringList{"--compress", "rle"}, acep7 + size, kAcep6},
      {acep7 + QStringList{"--declare", "p", "--compress", "lz4", "--row-index"}, acep7, kAcep6},
      {acep7 + QStringList{"--binary", "--compress", "packbits"},
       acep7 + size + QStringList{"--binary", "--compress", "packbits"}, kAcep7},
      {bwr + QStringList{"--compress", "auto"}, bwr + size, kBwr},
      {bwr + QStringList{"--header", "h", "--compress", "rle", "--row-index"}, bwr, kBwr},
      {rgb565a8 + QStringList{"--compress", "lz4"}, rgb565a8 + size, kPrimaries, true,
       kShowsBackground},
      {rgb565a8 + QStringList{"--declare", "p", "--compress", "packbits"}, rgb565a8, kPrimaries,
       true, kShowsBackground},
      {mask + QStringList{"--declare", "p", "--compress", "rle"},
       mask + QStringList{"--declare", "p"}, kPrimaries, true},
  };
  for (const Trip& trip : trips) {
    ExpectRoundTrip(folder, trip);
    // Raw bytes have no made-by line to remake them from.
    if (!trip.convert.contains("--binary")) {
      const ProgramRun checked = RunDisplaytools({"check", Q(folder / "text")});
      EXPECT_EQ(checked.exitCode, 0) << checked.out << checked.err;
    }
    const ProgramRun again = RunDisplaytools(
        QStringList{"convert", Q(folder / "picture.png"), "--check", Q(folder / "text")} +
        trip.convert);
    EXPECT_EQ(again.exitCode, 0) << again.out << again.err;
  }
}

// A damaged array beside others is refused with its reason, named, and nothing drawn.
TEST(ShowOfSeveralArrays, RefusesADamagedCompressedArrayWithItsReason) {
  TempFolder folder;
  Inked(kBwr).save(Q(folder / "picture.png"));
  const QStringList bwr{"--preset", "epd-bwr", "--declare", "p", "--compress", "rle"};
  const ProgramRun convert = RunDisplaytools(
      QStringList{"convert", Q(folder / "picture.png"), "-o", Q(folder / "text")} + bwr);
  ASSERT_EQ(convert.exitCode, 0) << convert.err;
  // The colour plane's 3 bytes said to be 4.
  std::string text = ReadFile(folder / "text");
  const std::string from = "#define p_colour_DECODED_SIZE 3";
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, from.size(), "#define p_colour_DECODED_SIZE 4");
  WriteFile(folder / "text", text);
  const ProgramRun show = RunDisplaytools(
      {"show", Q(folder / "text"), "-o", Q(folder / "shown.png"), "--preset", "epd-bwr"});
  EXPECT_EQ(show.exitCode, 1);
  EXPECT_NE(show.err.find("p_colour does not decode by rle to its 4 bytes"), std::string::npos)
      << show.err;
  EXPECT_FALSE(fs::exists(folder / "shown.png"));
}

// The arrays must be the ones the options write; an index past the palette has no colour.
TEST(ShowOfSeveralArrays, RefusesArraysThatAreNotTheOptionsOutput) {
  TempFolder folder;
  const std::vector<std::pair<std::string, std::string>> cases{
      {"#define p_WIDTH 2\n#define p_HEIGHT 1\nstatic const uint8_t p[1] = {\n  0x30,\n};\n"
       "static const uint16_t p_palette[3] = {\n  0x0000, 0xFFFF, 0xF800,\n};\n",
       "': the array p holds the index 3, past its palette's 3 colours"},
      {"#define p_WIDTH 2\n#define p_HEIGHT 1\nstatic const uint8_t p[1] = {\n  0x10,\n};\n",
       "' holds no array p_palette where the options write it, after p"},
      {"0x10,\n", "' holds one array, where the options write 2"},
  };
  for (const auto& [text, words] : cases) {
    WriteFile(folder / "text", text);
    const ProgramRun show = RunDisplaytools(
        {"show", Q(folder / "text"), "-o", Q(folder / "shown.png"), "--format", "index2"});
    EXPECT_EQ(show.exitCode, 1);
    EXPECT_NE(show.err.find(words), std::string::npos) << show.err;
  }
}

// check makes an output of a palette file again from the file, seen from the output's
// folder, and tells when the palette has changed.
TEST(CheckCommand, MakesAnIndexedOutputAgainFromItsPaletteFile) {
  TempFolder folder;
  fs::create_directories(folder / "art");
  fs::create_directories(folder / "out");
  Inked(kBwr).save(Q(folder / "art" / "picture.png"));
  WriteFile(folder / "art" / "inks.txt", "000000\nFFFFFF\nFF0000\n");
  ASSERT_EQ(RunDisplaytools({"convert", Q(folder / "art" / "picture.png"), "--format", "index2",
                             "--palette", Q(folder / "art" / "inks.txt"), "--declare", "p", "-o",
                             Q(folder / "out" / "p.h")})
                .exitCode,
            0);
  EXPECT_TRUE(ReadFile(folder / "out" / "p.h")
                  .find(": convert ../art/picture.png --format index2 --palette ../art/inks.txt "
                        "--declare p */") != std::string::npos);
  EXPECT_EQ(RunDisplaytools({"check", Q(folder / "out" / "p.h")}).exitCode, 0);
  WriteFile(folder / "art" / "inks.txt", "000000\nFFFFFF\nFF0000\n00FF00\n");
  EXPECT_EQ(RunDisplaytools({"check", Q(folder / "out" / "p.h")}).exitCode, 1);

  // A file that bears a palette's name is named as a file: bwr's colours the other way.
  WriteFile(folder / "out" / "bwr", "FF0000\nFFFFFF\n000000\n");
  ASSERT_EQ(
      RunDisplaytools({"convert", Q(folder / "art" / "picture.png"), "--format", "index2",
                       "--palette", Q(folder / "out" / "bwr"), "-o", Q(folder / "out" / "q.c")})
          .exitCode,
      0);
  EXPECT_TRUE(ReadFile(folder / "out" / "q.c").find("--palette ./bwr */") != std::string::npos);
  EXPECT_EQ(RunDisplaytools({"check", Q(folder / "out" / "q.c")}).exitCode, 0);
}

class SeveralArraysHeader : public testing::TestWithParam<Compiler> {};

// Each output of several arrays a picture compiles as C99 and C++17 with warnings as
// errors, its arrays of their own types and counts: the bwr picture's red first pixel is
// index 2, white in the palette; 0 in the black/white plane and 1 in the colour plane.
TEST_P(SeveralArraysHeader, CompilesWithEachArrayOfItsType) {
#ifdef _WIN32
  GTEST_SKIP() << "the host compilers are the build machine's";
#endif
  if (FindCompiler(GetParam()).isEmpty()) {
    GTEST_SKIP() << GetParam().program.toStdString() << " is not installed";
  }
  TempFolder folder;
  QImage picture = Inked({qRgb(255, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0)});
  picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
  picture.save(Q(folder / "picture.png"));
  const std::vector<QStringList> outputs{
      {"--format", "index2", "--palette", "bwr", "--palette-format", "argb8888", "--declare", "ix",
       "--mask"},
      {"--preset", "epd-bwr", "--declare", "ep"},
      {"--format", "rgb565a8", "--header", "al"},
  };
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const ProgramRun run =
        RunDisplaytools(QStringList{"convert", Q(folder / "picture.png"), "-o",
                                    Q(folder / ("out" + std::to_string(i) + ".h"))} +
                        outputs[i]);
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  WriteFile(folder / "main.c",
            "#include <stdio.h>\n"
            "#include \"out0.h\"\n#include \"out1.h\"\n#include \"out2.h\"\n"
            "int main(void) {\n"
            "  const uint32_t* palette = ix_palette;\n"
            "  const uint16_t* colours = picture;\n"
            "  const uint8_t* alpha = picture_alpha;\n"
            "  printf(\"%d %d %lx %x %d %d %d %x %x %d\\n\", ix_PALETTE_COUNT, ix[0] >> 6,\n"
            "         (unsigned long)palette[ix[0] >> 6], ix_mask[0], ep_bw[0] >> 7,\n"
            "         ep_colour[0] >> 7, (int)(sizeof ep_bw), colours[0], alpha[1],\n"
            "         al[0].width);\n"
            "  return 0;\n"
            "}\n");
  std::string error;
  const std::optional<std::string> printed = BuildAndRun(GetParam(), folder, {"main.c"}, error);
  ASSERT_TRUE(printed) << error;
  // The mask of row 0 (red, clear, black, red, white, black, red): 1011111, msb first.
  EXPECT_EQ(*printed, "3 2 ffff0000 be 0 1 3 f800 0 7\n");
}

INSTANTIATE_TEST_SUITE_P(, SeveralArraysHeader,
                         testing::Values(Compiler{"GccC99", "gcc", {"-x", "c", "-std=c99"}},
                                         Compiler{"GppCpp17", "g++", {"-x", "c++", "-std=c++17"}}),
                         [](const testing::TestParamInfo<Compiler>& test) {
                           return test.param.name;
                         });

}  // namespace
