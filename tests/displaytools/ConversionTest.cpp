// The program's output against the text worked out for the same pictures apart from
// the converters it runs: what a build gets must be what the windows give.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "ExpectedBackground.h"
#include "ExpectedOutput.h"
#include "Pictures.h"
#include "RunDisplaytools.h"
#include "TempFolder.h"
#include "common/PathText.h"

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// The program's default, which panelcast's area shows too.
const QColor kDefaultBackground(ExpectedDefaultBackground());

// Uses PathText rather than the path's own string(), which on Windows gives the system's narrow
// encoding and not the UTF-8 that fromStdString reads.
QString Q(const std::filesystem::path& path) { return QString::fromStdString(PathText(path)); }

// An output and its empty companion.
Files WriterFiles(const std::string& name, const std::string& text) {
  // Builds what Snapshot gives for such a folder: the name, then "file: " and the file's text. For
  // out.c the second entry is out.c_2 with nothing after "file: ", so the companion must exist and
  // be empty.
  return {{name, "file: " + text}, {name + "_2", "file: "}};
}

// The search goes on behind the text just put in. Turning "\n" into "\r\n" in "a\nb" finds
// position 1 and looks on from 3; starting again at 1 would find the same "\n" without end. The
// text searched for must not be empty, or the loop does not stop.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Shared by the three instantiations of Conversion. Within each of them the names must be unique
// and fit for a test name.
std::string PictureName(const testing::TestParamInfo<Picture>& info) { return info.param.name; }

// Runs the same two checks on each picture of the lists below. A parameter carries a function that
// yields the picture's path when given a folder, so a picture can be made for the test that needs
// it.
class Conversion : public testing::TestWithParam<Picture> {
 protected:
  TempFolder pictures_;
  // Kept apart from the folder of pictures, so that a snapshot of it shows nothing but what the
  // program wrote.
  TempFolder output_;
  // Members are initialised in the order they are declared, so pictures_ must stay above this
  // line: the call hands that folder over to be used.
  std::string picture_ = GetParam().file(pictures_);
};

TEST_P(Conversion, MasksGivesTheRowMasksOfTheCorner) {
  const ProgramRun run = RunDisplaytools({"masks", Q(picture_)});
  // Standard error is checked before the status on purpose of the report: a failed run first shows
  // its message, then the ASSERT ends the test without comparing a text that was not produced.
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, ExpectedMasks(picture_));
}

TEST_P(Conversion, Rgb565GivesTheDisplayAreasTextAndAnEmptyCompanion) {
  const ProgramRun run = RunDisplaytools({"rgb565", Q(picture_), "-o", Q(output_ / "out.c")});
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  // The map is compared as a whole, so a file left over beside the output and its companion fails
  // the test just as a wrong text does.
  EXPECT_EQ(Snapshot(output_.Path()),
            WriterFiles("out.c", ExpectedRgb565(picture_, kDefaultBackground)));
}

// Each source of pictures has its own prefix in the test names, so one group can be run by a
// filter. The lists are asked for while tests are registered, before any fixture and its folders
// exist.
INSTANTIATE_TEST_SUITE_P(Samples, Conversion, testing::ValuesIn(SamplePictures()), PictureName);
INSTANTIATE_TEST_SUITE_P(QtFormats, Conversion, testing::ValuesIn(QtPictures()), PictureName);
INSTANTIATE_TEST_SUITE_P(BmpSuite, Conversion, testing::ValuesIn(CorpusPictures()), PictureName);
// Without the corpus only the instantiation above is empty; BmpSuite.CorpusIsThere
// tells that the corpus runs were left out.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Conversion);

TEST(BmpSuite, CorpusIsThere) {
  // A missing corpus is a skip and not a failure, so the other tests can pass on a machine without
  // it while the report still tells of the gap.
  if (!CorpusIsThere()) {
    GTEST_SKIP() << "the BMP Suite is not in DISPLAYTOOLS_BMPSUITE_DIR: its pictures are not run";
  }
  // Catches a corpus folder that is there but yields no pictures; the instantiation would then be
  // empty, which the macro above lets pass in silence.
  EXPECT_FALSE(CorpusPictures().empty());
}

// libpng warns of a bad checksum in a chunk it can do without, through Qt's
// warnings; the picture still converts, and a build log stays quiet.
TEST(QtFormats, ADamagedOptionalChunkConvertsQuietly) {
  TempFolder folder;
  std::string bytes = ReadFile(Save(folder, "whole.png", Pattern(40, 40)));
  const auto chunk = bytes.find("pHYs");  // Qt writes the resolution chunk
  // Without this check a missing chunk would go unnoticed: npos + 4 wraps round to 3, and the line
  // below would spoil a byte at the file's start instead.
  ASSERT_NE(chunk, std::string::npos);
  // A PNG chunk is a length, a type of four letters, its data and a checksum. Four past the type's
  // first letter is the first data byte; changing it while the checksum stays makes the two
  // disagree. XOR with a value other than zero is certain to change the byte.
  bytes[chunk + 4] = static_cast<char>(bytes[chunk + 4] ^ 0x55);
  WriteFile(folder / "damaged.png", bytes);
  const std::string png = PathText(folder / "damaged.png");

  const ProgramRun masks = RunDisplaytools({"masks", Q(png)});
  EXPECT_EQ(masks.err, "");
  ASSERT_EQ(masks.exitCode, 0);
  EXPECT_EQ(masks.out, ExpectedMasks(png));
  const ProgramRun rgb565 = RunDisplaytools({"rgb565", Q(png), "-o", "-"});
  EXPECT_EQ(rgb565.err, "");
  ASSERT_EQ(rgb565.exitCode, 0);
  EXPECT_EQ(rgb565.out, ExpectedRgb565(png, kDefaultBackground));
}

// 123456 has a different value in each channel, so colours with red and blue exchanged would show.
// c0ffee shows that small hexadecimal letters are taken like capitals.
TEST(Rgb565, TheBackgroundFillsWhereThePictureDoesNotReach) {
  const struct {
    QString option;
    QColor colour;
  } cases[] = {{"000000", Qt::black},
               {"FFFFFF", Qt::white},
               {"123456", QColor(0x12, 0x34, 0x56)},
               {"c0ffee", QColor(0xC0, 0xFF, 0xEE)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option.toStdString());
    TempFolder output;
    const ProgramRun run = RunDisplaytools(
        {"rgb565", Q(SampleGlyph()), "--background", c.option, "-o", Q(output / "glyph.c")});
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(Snapshot(output.Path()),
              WriterFiles("glyph.c", ExpectedRgb565(SampleGlyph(), c.colour)));
  }
}

TEST(Rgb565, StandardOutputGetsTheSameBytesAndNoCompanion) {
  TempFolder working;
  // Started in an empty folder, because a program that took "-" for a file name would leave its
  // files there.
  const ProgramRun run = RunDisplaytools({"rgb565", Q(SamplePicture()), "-o", "-"},
                                         RunSettings::InFolder(PathText(working.Path())));
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, ExpectedRgb565(SamplePicture(), kDefaultBackground));
  EXPECT_EQ(Snapshot(working.Path()), Files{});  // neither "-" nor "-_2"
}

// Both files hold old text beforehand, so the test tells a companion that was emptied from one
// that was left alone or removed.
TEST(Rgb565, ReplacesAnEarlierOutputAndEmptiesItsCompanion) {
  TempFolder output;
  WriteFile(output / "out.c", "an earlier output");
  WriteFile(output / "out.c_2", "an earlier companion");
  const ProgramRun run = RunDisplaytools({"rgb565", Q(SampleGlyph()), "-o", Q(output / "out.c")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Snapshot(output.Path()),
            WriterFiles("out.c", ExpectedRgb565(SampleGlyph(), kDefaultBackground)));
}

TEST(Rgb565, WithoutCompanionLeavesThePathBesideAlone) {
  for (const bool companionThere : {false, true}) {
    SCOPED_TRACE(companionThere ? "with a file beside" : "with nothing beside");
    TempFolder output;
    // Begins with the output alone; the companion is expected only if it was there before, and
    // then with its old text. So --no-companion must neither create the file nor empty it.
    Files expected = {{"out.c", "file: " + ExpectedRgb565(SampleGlyph(), kDefaultBackground)}};
    if (companionThere) {
      WriteFile(output / "out.c_2", "kept");
      expected["out.c_2"] = "file: kept";
    }
    const ProgramRun run =
        RunDisplaytools({"rgb565", Q(SampleGlyph()), "-o", Q(output / "out.c"), "--no-companion"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Snapshot(output.Path()), expected);
  }
}

// The sample glyph, an arrow pointing up and left, as its drawing reads.
const std::string kSampleGlyphMasks =
    "{\n"
    "0x00000000, //00000000000000000000000000000000\n"
    "0x00000000, //00000000000000000000000000000000\n"
    "0x00000000, //00000000000000000000000000000000\n"
    "0x00200000, //00000000001000000000000000000000\n"
    "0x00300000, //00000000001100000000000000000000\n"
    "0x00380000, //00000000001110000000000000000000\n"
    "0x00380000, //00000000001110000000000000000000\n"
    "0x003C0000, //00000000001111000000000000000000\n"
    "0x003E0000, //00000000001111100000000000000000\n"
    "0x003F0000, //00000000001111110000000000000000\n"
    "0x003F0000, //00000000001111110000000000000000\n"
    "0x003F8000, //00000000001111111000000000000000\n"
    "0x003FC000, //00000000001111111100000000000000\n"
    "0x003FE000, //00000000001111111110000000000000\n"
    "0x003FE000, //00000000001111111110000000000000\n"
    "0x003FF000, //00000000001111111111000000000000\n"
    "0x003FF800, //00000000001111111111100000000000\n"
    "0x003F8000, //00000000001111111000000000000000\n"
    "0x003FC000, //00000000001111111100000000000000\n"
    "0x003FC000, //00000000001111111100000000000000\n"
    "0x003FE000, //00000000001111111110000000000000\n"
    "0x0003E000, //00000000000000111110000000000000\n"
    "0x0003F000, //00000000000000111111000000000000\n"
    "0x0001F000, //00000000000000011111000000000000\n"
    "0x0001F800, //00000000000000011111100000000000\n"
    "0x0000F800, //00000000000000001111100000000000\n"
    "0x0000F800, //00000000000000001111100000000000\n"
    "0x00007C00, //00000000000000000111110000000000\n"
    "0x00007800, //00000000000000000111100000000000\n"
    "0x00002000, //00000000000000000010000000000000\n"
    "0x00000000, //00000000000000000000000000000000\n"
    "0x00000000, //00000000000000000000000000000000\n"
    "}\n";

TEST(Masks, OnePictureGivesExactlyItsRowMasks) {
  const std::string lines = ExpectedMasks(SampleGlyph());
  // Holds the expectation itself to a text written by hand before the program is measured by it.
  // The leftmost column is bit 31: the first row that is not blank has its 1 in the eleventh
  // column, bit 21, which is 0x00200000.
  EXPECT_EQ(lines, kSampleGlyphMasks);
  // One line for the opening brace, 32 for the rows and one for the closing brace.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 34);
  EXPECT_EQ(RunDisplaytools({"masks", Q(SampleGlyph())}).out, lines);
  // With --crlf the line ends alone may differ, and that includes the one after the closing brace.
  EXPECT_EQ(RunDisplaytools({"masks", Q(SampleGlyph()), "--crlf"}).out,
            Replaced(lines, "\n", "\r\n"));
}

TEST(Masks, SeveralPicturesFollowACommentNamingEachAsGiven) {
  TempFolder working;
  // The second picture lies in a subfolder, so its comment line shows whether the path is kept as
  // given or cut down to the file's name.
  fs::create_directory(working / "icons");
  fs::copy_file(SampleGlyph(), working / "glyph.bmp");
  Save(working, "icons/arrow.png", Pattern(32, 32));
  // Worked out from full paths, since the test's own working folder is not the one the program is
  // started in.
  const std::string glyph = ExpectedMasks(PathText(working / "glyph.bmp"));
  const std::string arrow = ExpectedMasks(PathText(working / "icons/arrow.png"));
  const std::string expected =
      "// glyph.bmp\n" + glyph + "// icons/arrow.png\n" + arrow + "// glyph.bmp\n" + glyph;
  const RunSettings inWorking = RunSettings::InFolder(PathText(working.Path()));

  // The same picture is given first and last, and both must appear: repeats are neither dropped
  // nor gathered, and the order is that of the command line.
  const ProgramRun run =
      RunDisplaytools({"masks", "glyph.bmp", "icons/arrow.png", "glyph.bmp"}, inWorking);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, expected);

  const ProgramRun crlf =
      RunDisplaytools({"masks", "--crlf", "glyph.bmp", "icons/arrow.png", "glyph.bmp"}, inWorking);
  ASSERT_EQ(crlf.exitCode, 0) << crlf.err;
  // The comment lines that name the pictures must take the longer line end too, not the mask lines
  // alone.
  EXPECT_EQ(crlf.out, Replaced(expected, "\n", "\r\n"));
}

TEST(Masks, AnOutputFileGetsTheTextAndReplacesAnEarlierOne) {
  const std::string expected = ExpectedMasks(SampleGlyph());
  for (const char* option : {"-o", "--output"}) {
    SCOPED_TRACE(option);
    TempFolder output;
    WriteFile(output / "glyph.c", "an earlier output");
    const ProgramRun run =
        RunDisplaytools({"masks", Q(SampleGlyph()), option, Q(output / "glyph.c")});
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    // One entry and no more: unlike rgb565, masks puts no companion beside its output.
    EXPECT_EQ(Snapshot(output.Path()), (Files{{"glyph.c", "file: " + expected}}));
  }
  EXPECT_EQ(RunDisplaytools({"masks", Q(SampleGlyph()), "-o", "-"}).out, expected);
}

}  // namespace
