// "show": the text back to its picture. Round trips over the test pictures and the BMP
// Suite's good files against the pictures read apart from the program; the declared and
// the indented forms, and standard input; texts that are none of the two; drawings that
// contradict their values; line ends; enlarging.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "ExpectedBackground.h"
#include "ExpectedOutput.h"
#include "Pictures.h"
#include "RunDisplaytools.h"
#include "TempFolder.h"
#include "common/PathText.h"
#include "compose/PaintedArea.h"
#include "decode/DecodePicture.h"

namespace fs = std::filesystem;

namespace {

QString Q(const fs::path& path) { return QString::fromStdString(PathText(path)); }

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// What show draws from the text in file, or a null image.
QImage Shown(const fs::path& text, const fs::path& picture, const QStringList& more = {}) {
  const ProgramRun run = RunDisplaytools(QStringList{"show", Q(text), "-o", Q(picture)} + more);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return QImage(Q(picture)).convertToFormat(QImage::Format_RGB32);
}

// The set bits of the picture's top-left 32 x 32, black on white, read as the program
// reads them.
QImage SetBits(const std::string& path) {
  const auto read = DecodePictureFile(path, {32, 32}, Unrecognised::kReadAsBmp);
  QImage image(32, 32, QImage::Format_RGB32);
  if (const auto* corner = std::get_if<DecodedPicture>(&read)) {
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        image.setPixel(x, y, corner->ColorAt(x, y) == 0x00FFFFFFu ? kWhite : kBlack);
      }
    }
  }
  return image;
}

int Widen(int value, int maximum) { return (value * 255 + maximum / 2) / maximum; }

// The display area panelcast shows, each colour cut to RGB565 and widened again.
QImage AreaInRgb565(const std::string& path) {
  const auto read = DecodePictureFile(path, {132, 176});
  const auto* picture = std::get_if<DecodedPicture>(&read);
  const std::uint32_t rgb = ExpectedDefaultBackground();
  const COLORREF background =
      MakeColorRef(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                   static_cast<std::uint8_t>(rgb));
  const PaintedArea painted = Compose(picture ? *picture : DecodedPicture(), 132, 176, background);
  QImage area(132, 176, QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) {
      const COLORREF colour = painted.ColorAt(x, y);
      const QRgb c = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
      area.setPixel(
          x, y, qRgb(Widen(qRed(c) >> 3, 31), Widen(qGreen(c) >> 2, 63), Widen(qBlue(c) >> 3, 31)));
    }
  }
  return area;
}

std::vector<Picture> AllPictures() {
  std::vector<Picture> all = SamplePictures();
  for (auto more : {QtPictures(), CorpusPictures()})
    all.insert(all.end(), more.begin(), more.end());
  return all;
}

class RoundTrip : public testing::TestWithParam<Picture> {
 protected:
  TempFolder folder_;
  std::string picture_ = GetParam().file(folder_);
};

// The texts are those masks and rgb565 write for the picture, worked out apart from the
// program (ConversionTest.cpp holds the commands to them), so that only show is started.
TEST_P(RoundTrip, ShowOfMasksIsThePicturesSetBits) {
  WriteFile(folder_ / "masks.c", ExpectedMasks(picture_));
  EXPECT_EQ(Shown(folder_ / "masks.c", folder_ / "masks.png"), SetBits(picture_));
}

TEST_P(RoundTrip, ShowOfRgb565IsTheAreaInRgb565) {
  WriteFile(folder_ / "area.c", ExpectedRgb565(picture_, QColor(ExpectedDefaultBackground())));
  EXPECT_EQ(Shown(folder_ / "area.c", folder_ / "area.png"), AreaInRgb565(picture_));
}

std::string PictureCaseName(const testing::TestParamInfo<Picture>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(, RoundTrip, testing::ValuesIn(AllPictures()), PictureCaseName);

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The sample glyph's text, as masks writes it.
std::string GlyphText(const TempFolder& folder) {
  EXPECT_EQ(RunDisplaytools({"masks", Q(SampleGlyph()), "-o", Q(folder / "glyph.c")}).exitCode, 0);
  return ReadFile(folder / "glyph.c");
}

// The picture's kind follows its name's extension, in any case: PNG, BMP and PPM, each
// holding the same pixels; any other kind is refused and nothing is written.
TEST(Show, WritesTheKindTheExtensionNames) {
  TempFolder folder;
  GlyphText(folder);
  const QImage glyph = SetBits(SampleGlyph());
  for (const char* name : {"glyph.png", "glyph.bmp", "glyph.ppm", "LOUD.PNG"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Shown(folder / "glyph.c", folder / name), glyph);
  }
  for (const char* name : {"glyph.jpg", "glyph.gif", "glyph", "glyph.png.txt"}) {
    SCOPED_TRACE(name);
    const ProgramRun run = RunDisplaytools({"show", Q(folder / "glyph.c"), "-o", Q(folder / name)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, FailureLine("cannot write pictures of the kind '" + PathText(folder / name) +
                                   "' names"));
    EXPECT_FALSE(fs::exists(folder / name));
  }
}

TEST(Show, TakesEveryLineEndAndSeveralBlocksSideBySide) {
  TempFolder folder;
  const std::string text = GlyphText(folder);
  const QImage glyph = SetBits(SampleGlyph());
  WriteFile(folder / "crlf.c", Replaced(text, "\n", "\r\n"));
  EXPECT_EQ(Shown(folder / "crlf.c", folder / "crlf.png"), glyph);
  WriteFile(folder / "cr.c", Replaced(text, "\n", "\r"));
  EXPECT_EQ(Shown(folder / "cr.c", folder / "cr.png"), glyph);

  ASSERT_EQ(
      RunDisplaytools({"masks", Q(SampleGlyph()), Q(SamplePicture()), "-o", Q(folder / "two.c")})
          .exitCode,
      0);
  const QImage two = Shown(folder / "two.c", folder / "two.png");
  EXPECT_EQ(two.copy(0, 0, 32, 32), glyph);
  EXPECT_EQ(two.copy(32, 0, 32, 32), SetBits(SamplePicture()));
}

TEST(Show, EnlargesByWholePixels) {
  TempFolder folder;
  WriteFile(folder / "glyph.c", GlyphText(folder));
  const QImage big = Shown(folder / "glyph.c", folder / "big.png", {"--scale", "3"});
  const QImage glyph = SetBits(SampleGlyph());
  ASSERT_EQ(big.size(), QSize(96, 96));
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x)
      ASSERT_EQ(big.pixel(x, y), glyph.pixel(x / 3, y / 3)) << x << "," << y;
  }
}

TEST(Show, DrawsTheValueWhereTheDrawingDiffersAndSaysSo) {
  TempFolder folder;
  const std::string text = GlyphText(folder);
  // The fourth row's drawing gets one more set bit than its value has.
  const auto row =
      text.find('\n', text.find('\n', text.find('\n', text.find('\n') + 1) + 1) + 1) + 1;
  std::string edited = text;
  edited[row + 14] = edited[row + 14] == '0' ? '1' : '0';
  WriteFile(folder / "edited.c", edited);
  const ProgramRun run =
      RunDisplaytools({"show", Q(folder / "edited.c"), "-o", Q(folder / "e.png")});
  EXPECT_EQ(run.exitCode, 0);
  std::string warning = "displaytools: '";
  warning.append(PathText(folder / "edited.c")).append("': line 5: the drawing is not ");
  warning.append(text, row, 10).append("; the value is drawn\n");
  EXPECT_EQ(run.err, warning);
  EXPECT_EQ(QImage(Q(folder / "e.png")).convertToFormat(QImage::Format_RGB32),
            SetBits(SampleGlyph()));
}

// text with indent before each of its lines, whatever ends them.
std::string Indented(const std::string& text, const std::string& indent) {
  std::string indented;
  bool lineStart = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (lineStart) indented += indent;
    indented += text[i];
    const bool crBeforeLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    lineStart = (text[i] == '\n' || text[i] == '\r') && !crBeforeLf;
  }
  return indented;
}

struct ReadableCase {
  std::string name;
  QStringList write;  // the command that writes the text, to "OUT"
  std::string indent;
  bool fromStandardInput;
};

void PrintTo(const ReadableCase& c, std::ostream* out) { *out << c.name; }

class Readable : public testing::TestWithParam<ReadableCase> {};

TEST_P(Readable, DrawsWhatThePlainTextDraws) {
  TempFolder folder;
  QStringList write = GetParam().write;
  write.replaceInStrings("OUT", Q(folder / "written.c"));
  ASSERT_EQ(RunDisplaytools(write).exitCode, 0);
  WriteFile(folder / "text.c", Indented(ReadFile(folder / "written.c"), GetParam().indent));

  const bool masks = write.first() == "masks";
  const ProgramRun run =
      GetParam().fromStandardInput
          ? RunDisplaytools({"show", "-", "-o", Q(folder / "out.png")},
                            RunSettings::StandardInputFrom(Q(folder / "text.c")))
          : RunDisplaytools({"show", Q(folder / "text.c"), "-o", Q(folder / "out.png")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(QImage(Q(folder / "out.png")).convertToFormat(QImage::Format_RGB32),
            masks ? SetBits(SampleGlyph()) : AreaInRgb565(SamplePicture()));
}

const QString kGlyph = QString::fromStdString(SampleGlyph());
const QString kPicture = QString::fromStdString(SamplePicture());

INSTANTIATE_TEST_SUITE_P(
    , Readable,
    testing::Values(
        ReadableCase{
            "MasksDeclared", {"masks", kGlyph, "-o", "OUT", "--declare", "glyph"}, "", false},
        ReadableCase{"MasksDeclaredCrLfIndentedWithTabs",
                     {"masks", kGlyph, "-o", "OUT", "--declare", "glyph", "--crlf"},
                     "\t\t",
                     false},
        ReadableCase{"MasksIndentedWithSpaces", {"masks", kGlyph, "-o", "OUT"}, "    ", false},
        ReadableCase{"MasksFromStandardInput", {"masks", kGlyph, "-o", "OUT"}, "", true},
        ReadableCase{"MasksDeclaredFromStandardInput",
                     {"masks", kGlyph, "-o", "OUT", "--declare", "glyph"},
                     " \t",
                     true},
        ReadableCase{
            "Rgb565Declared", {"rgb565", kPicture, "-o", "OUT", "--declare", "sun"}, "", false},
        ReadableCase{"Rgb565DeclaredIndentedWithTabs",
                     {"rgb565", kPicture, "-o", "OUT", "--declare", "sun"},
                     "\t",
                     false},
        ReadableCase{
            "Rgb565IndentedFromStandardInput", {"rgb565", kPicture, "-o", "OUT"}, "  ", true},
        ReadableCase{"Rgb565DeclaredFromStandardInput",
                     {"rgb565", kPicture, "-o", "OUT", "--declare", "sun"},
                     "",
                     true}),
    [](const testing::TestParamInfo<ReadableCase>& test) { return test.param.name; });

TEST(Show, NamesStandardInputWhenItRefusesIt) {
  TempFolder folder;
  WriteFile(folder / "text.c", "hello\n");
  const ProgramRun run = RunDisplaytools({"show", "-", "-o", Q(folder / "out.png")},
                                         RunSettings::StandardInputFrom(Q(folder / "text.c")));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "displaytools: standard input: line 1: neither row masks nor an RGB565 stream begins "
            "so\n");
  EXPECT_FALSE(fs::exists(folder / "out.png"));
}

struct Refusal {
  std::string name;
  std::function<std::string(const std::string& masks, const std::string& stream)> text;
  std::string error;  // after "'TEXT': "
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

std::string RefusalName(const testing::TestParamInfo<Refusal>& info) { return info.param.name; }

class Refused : public testing::TestWithParam<Refusal> {};

TEST_P(Refused, WithOneLineNamingTheLineAndNoPicture) {
  TempFolder folder;
  const std::string masks = GlyphText(folder);
  ASSERT_EQ(RunDisplaytools({"rgb565", Q(SamplePicture()), "-o", Q(folder / "area.c")}).exitCode,
            0);
  const std::string stream = ReadFile(folder / "area.c");
  WriteFile(folder / "text.c", GetParam().text(masks, stream));
  const ProgramRun run =
      RunDisplaytools({"show", Q(folder / "text.c"), "-o", Q(folder / "out.png")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "displaytools: '" + PathText(folder / "text.c") + "': " + GetParam().error + "\n");
  EXPECT_FALSE(fs::exists(folder / "out.png"));
}

std::string WithoutLine(const std::string& text, int number) {
  std::size_t start = 0;
  for (int i = 1; i < number; ++i) start = text.find('\n', start) + 1;
  return text.substr(0, start) + text.substr(text.find('\n', start) + 1);
}

// The texts as --declare writes them, put together here by hand.
std::string DeclaredMasks(const std::string& masks, const std::string& count) {
  return "static const uint32_t glyph[" + count + "] = " + Replaced(masks, "}\n", "};\n");
}
std::string DeclaredStream(const std::string& stream) {
  return "static const uint16_t sun[23232] = {\r" +
         Replaced(stream, " Trennzeichen ", " /* Trennzeichen */ ") + "\r};\r";
}
std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

INSTANTIATE_TEST_SUITE_P(
    , Refused,
    testing::Values(
        Refusal{"MasksRowMissing",
                [](const std::string& m, const std::string&) { return WithoutLine(m, 10); },
                "line 33: the block from line 1 has 31 rows, not 32"},
        Refusal{
            "MasksBadDigit",
            [](const std::string& m, const std::string&) { return Replaced(m, "0x000", "0x0G0"); },
            "line 2: 'G' is no hexadecimal digit"},
        Refusal{
            "MasksValueTooLarge",
            [](const std::string& m, const std::string&) { return Replaced(m, "0x000", "0x1000"); },
            "line 2: 0x100000000 is out of range"},
        Refusal{"MasksNoClosingBrace",
                [](const std::string& m, const std::string&) { return WithoutLine(m, 34); },
                "line 1: the block has no \"}\""},
        Refusal{"StreamValueTooLarge",
                [](const std::string&, const std::string& s) { return "0x10000," + s.substr(7); },
                "line 1: 0x10000 is out of range"},
        Refusal{"StreamOneValueShort",
                [](const std::string&, const std::string& s) { return s.substr(0, s.size() - 7); },
                "line 1549: 23231 values, not 23232"},
        Refusal{"StreamSeparatorMisplaced",
                [](const std::string&, const std::string& s) {
                  return Replaced(Replaced(s, " Trennzeichen ", ""), "\r", "\r Trennzeichen ");
                },
                "line 2: \"Trennzeichen\" stands after the 11616th value, not after the 15th"},
        Refusal{"StreamSeparatorAfterThe43rd",
                [](const std::string&, const std::string& s) {
                  std::string text = Replaced(s, " Trennzeichen ", "");
                  std::size_t after = 0;
                  for (int value = 0; value < 43; ++value) after = text.find(',', after) + 1;
                  return text.insert(after, " Trennzeichen ");
                },
                "line 3: \"Trennzeichen\" stands after the 11616th value, not after the 43rd"},
        Refusal{"Neither",
                [](const std::string&, const std::string&) { return std::string("hello\n"); },
                "line 1: neither row masks nor an RGB565 stream begins so"},
        Refusal{"Empty", [](const std::string&, const std::string&) { return std::string(); },
                "the text is empty"},
        Refusal{"DeclaredMasksOfOtherCount",
                [](const std::string& m, const std::string&) { return DeclaredMasks(m, "31"); },
                "line 1: a block of row masks is declared as uint32_t NAME[32]"},
        Refusal{"DeclaredStreamWithoutItsEnd",
                [](const std::string&, const std::string& s) {
                  const std::string declared = DeclaredStream(s);
                  return declared.substr(0, declared.size() - 3);
                },
                "line 1: the declaration has no \"};\""},
        Refusal{"DeclaredStreamWithValuesAfterItsEnd",
                [](const std::string&, const std::string& s) {
                  return DeclaredStream(s) + "0x0000,\r";
                },
                "line 1552: text after the declaration's \"};\""},
        Refusal{"MoreThan1024Blocks",
                [](const std::string& m, const std::string&) { return Repeated(m, 1025); },
                "line 34817: more than 1024 blocks of row masks"},
        Refusal{"LongerThan16MiB",
                [](const std::string&, const std::string&) {
                  return std::string((std::size_t{16} << 20) + 1, '\n');
                },
                "the text is longer than 16 MiB"}),
    RefusalName);

}  // namespace
