// convert's presets for the two tools give the very bytes of masks and rgb565 (with the
// companion) on every test picture; those commands are held to references of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConvertSupport.h"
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
  const ProgramRun masks = RunDisplaytools({"masks", Q(picture_)});
  const ProgramRun convert = RunDisplaytools({"convert", Q(picture_), "--preset", "maskcraft"});
  ASSERT_EQ(masks.exitCode, 0) << masks.err;
  EXPECT_EQ(convert.err, "");
  ASSERT_EQ(convert.exitCode, 0);
  EXPECT_EQ(convert.out, masks.out);
}

TEST_P(Preset, PanelcastIsRgb565WithItsCompanion) {
  TempFolder rgb565;
  TempFolder convert;
  ASSERT_EQ(RunDisplaytools({"rgb565", Q(picture_), "-o", Q(rgb565 / "out.c")}).exitCode, 0);
  const ProgramRun run = RunDisplaytools(
      {"convert", Q(picture_), "--preset", "panelcast", "-o", Q(convert / "out.c")});
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(Snapshot(convert.Path()), Snapshot(rgb565.Path()));
  EXPECT_EQ(Snapshot(convert.Path()).size(), 2u);  // the output and its companion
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
