// convert's presets for the two tools give the very bytes of masks and rgb565 (with the
// companion): on every test picture, the texts worked out apart from the program that
// those commands are held to (ConversionTest.cpp); with several pictures and the other
// choices, the commands' own bytes.
#include <gtest/gtest.h>

#include <QColor>

#include <map>
#include <string>
#include <vector>

#include "ConvertSupport.h"
#include "ExpectedBackground.h"
#include "ExpectedOutput.h"
#include "Pictures.h"
#include "RunDisplaytools.h"
#include "TempFolder.h"

namespace {

std::vector<Picture> AllPictures() {
  std::vector<Picture> all = SamplePictures();
  for (auto more : {QtPictures(), CorpusPictures()})
    all.insert(all.end(), more.begin(), more.end());
  return all;
}

class Preset : public testing::TestWithParam<Picture> {
 protected:
  TempFolder folder_;
  std::string picture_ = GetParam().file(folder_);
};

TEST_P(Preset, MaskcraftIsMasks) {
  const ProgramRun convert = RunDisplaytools({"convert", Q(picture_), "--preset", "maskcraft"});
  EXPECT_EQ(convert.err, "");
  ASSERT_EQ(convert.exitCode, 0);
  EXPECT_EQ(convert.out, ExpectedMasks(picture_));
}

TEST_P(Preset, PanelcastIsRgb565WithItsCompanion) {
  TempFolder convert;
  const ProgramRun run = RunDisplaytools(
      {"convert", Q(picture_), "--preset", "panelcast", "-o", Q(convert / "out.c")});
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.exitCode, 0);
  // The output and its empty companion, as Snapshot shows files.
  const std::map<std::string, std::string> outputAndCompanion = {
      {"out.c", "file: " + ExpectedRgb565(picture_, QColor(ExpectedDefaultBackground()))},
      {"out.c_2", "file: "}};
  EXPECT_EQ(Snapshot(convert.Path()), outputAndCompanion);
}

std::string PictureName(const testing::TestParamInfo<Picture>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(, Preset, testing::ValuesIn(AllPictures()), PictureName);

// Several pictures, CR LF, a background and standard output: the same bytes as the two
// commands with the same choices.
TEST(PresetChoices, SeveralPicturesLineEndsAndBackgroundsAreTheToolsBytes) {
  const QString glyph = Q(SampleGlyph());
  const QString picture = Q(SamplePicture());
  const struct {
    QStringList tool;
    QStringList convert;
  } cases[] = {
      {{"masks", glyph, picture}, {"convert", glyph, picture, "--preset", "maskcraft"}},
      {{"masks", glyph, "--crlf"}, {"convert", glyph, "--preset", "maskcraft", "--crlf"}},
      {{"rgb565", picture, "-o", "-", "--background", "123456"},
       {"convert", picture, "--preset", "panelcast", "--background", "123456"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.convert.join(' ').toStdString());
    const ProgramRun tool = RunDisplaytools(c.tool);
    const ProgramRun convert = RunDisplaytools(c.convert);
    ASSERT_EQ(tool.exitCode, 0) << tool.err;
    ASSERT_EQ(convert.exitCode, 0) << convert.err;
    EXPECT_EQ(convert.out, tool.out);
  }
}

}  // namespace
