// A picture given as "-" and fed to standard input, against the text worked out apart
// from the converters, and the ways such a run can go wrong.
#include <gtest/gtest.h>

#include <QColor>

#include "ExpectedBackground.h"
#include "ExpectedOutput.h"
#include "Pictures.h"
#include "RunDisplaytools.h"
#include "TempFolder.h"
#include "common/PathText.h"

namespace {

QString Q(const std::filesystem::path& path) { return QString::fromStdString(PathText(path)); }

class FromStandardInput : public testing::TestWithParam<Picture> {
 protected:
  TempFolder folder_;
  std::string picture_ = GetParam().file(folder_);

  ProgramRun Run(const QStringList& arguments) const {
    return RunDisplaytools(arguments, RunSettings::StandardInputFrom(Q(picture_)));
  }
};

TEST_P(FromStandardInput, EachCommandGivesWhatTheFileGives) {
  const std::string masks = ExpectedMasks(picture_);
  const std::string rgb565 = ExpectedRgb565(picture_, QColor(ExpectedDefaultBackground()));
  struct Route {
    QStringList arguments;
    std::string expected;
  };
  for (const Route& route :
       {Route{{"masks", "-"}, masks}, Route{{"convert", "-", "--preset", "maskcraft"}, masks},
        Route{{"rgb565", "-", "-o", "-"}, rgb565},
        Route{{"convert", "-", "--preset", "panelcast", "-o", "-"}, rgb565}}) {
    const ProgramRun run = Run(route.arguments);
    EXPECT_EQ(run.err, "") << route.arguments.join(' ').toStdString();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, route.expected) << route.arguments.join(' ').toStdString();
  }
}

// A BMP file goes to the BMP reader and a PNG file to the others from bytes in memory,
// not from a file that can be read at an offset.
INSTANTIATE_TEST_SUITE_P(
    BmpAndPng, FromStandardInput,
    testing::Values(Picture{"Bmp", [](const TempFolder&) { return SamplePicture(); }},
                    Picture{"Png",
                            [](const TempFolder& folder) {
                              return Save(folder, "pattern.png", Pattern(150, 190));
                            }}),
    [](const testing::TestParamInfo<Picture>& picture) { return picture.param.name; });

TEST(StandardInput, EmptyIsNoPictureGivenTwiceIsAWrongCommandLine) {
  const TempFolder folder;
  WriteFile(folder / "empty", "");
  const RunSettings empty = RunSettings::StandardInputFrom(Q(folder / "empty"));

  const ProgramRun nothing = RunDisplaytools({"rgb565", "-", "-o", Q(folder / "out.c")}, empty);
  EXPECT_EQ(nothing.exitCode, 1);
  // What follows is the picture readers' own word for an unknown format.
  EXPECT_EQ(nothing.err.rfind("displaytools: error 481: Invalid picture: '-': ", 0), 0u)
      << nothing.err;

  const ProgramRun twice = RunDisplaytools({"masks", "-", "-"}, empty);
  EXPECT_EQ(twice.exitCode, 2);
  EXPECT_NE(twice.err.find("Standard input (-) is given as a PICTURE more than once"),
            std::string::npos)
      << twice.err;

  EXPECT_EQ(Snapshot(folder.Path()), (std::map<std::string, std::string>{{"empty", "file: "}}));
}

}  // namespace
