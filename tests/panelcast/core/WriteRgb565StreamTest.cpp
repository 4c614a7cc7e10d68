/*
 * Runs WriteRgb565Stream on generated picture areas in temporary folders and compares the bytes on
 * disk with known sizes and positions. FunctionArea supplies the pixels, the string helpers take
 * the written text apart, and Snapshot records a folder so that side effects of a call show up.
 * Successful runs are checked for layout, separator, permissions and links. For the failing runs,
 * each FailureCase prepares a folder, and one parameterised test then checks the error number, the
 * message and that the folder is unchanged.
 */
#include "WriteRgb565Stream.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A COLORREF holds its channels as 0x00BBGGRR, so red sits in the lowest byte, the reverse of the
// RGB565 order in the output.
constexpr COLORREF kBlack = 0x00000000;
constexpr COLORREF kRed = 0x000000FF;
constexpr COLORREF kGreen = 0x0000FF00;
constexpr COLORREF kBlue = 0x00FF0000;
// Three different channels, to catch swapped or wrongly shifted ones: red 0x99 >> 3 = 19, green
// 0x66 >> 2 = 25, blue 0x33 >> 3 = 6, and 19 << 11 | 25 << 5 | 6 = 0x9B26.
constexpr COLORREF kMixed = 0x00336699;
const std::string kSeparator = " Trennzeichen ";

// A picture area whose colours come from a function of the position.
class FunctionArea : public PictureArea {
 public:
  FunctionArea(int width, int height, std::function<COLORREF(int, int)> colorAt)
      : width_(width), height_(height), colorAt_(std::move(colorAt)) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  COLORREF ColorAt(int x, int y) const override {
    const bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
    // Positions outside the area never reach the colour function, so the lambdas in the tests need
    // no range checks.
    return inside ? colorAt_(x, y) : kInvalidColor;
  }

 private:
  int width_;
  int height_;
  std::function<COLORREF(int, int)> colorAt_;
};

FunctionArea WhiteArea(int width, int height) {
  return FunctionArea(width, height, [](int, int) { return kWhite; });
}

std::vector<std::string> SplitAtCarriageReturns(const std::string& text) {
  // Starts with one empty line, so the result has one element more than the text has carriage
  // returns: "a\r" gives "a" and "".
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == '\r') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search resumes one character after the last hit, so overlapping occurrences count too.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Everything in a folder, by relative path: kind and contents. Equal snapshots mean
// nothing was added, removed or changed, leftover temporary files included.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // A purely textual relative path. fs::relative would resolve links and file a link under the
    // name of its target.
    const std::string name = entry.path().lexically_relative(folder).string();
    // Links have to be tested first, because is_directory and reading the contents both follow
    // them. A link to /dev/full would otherwise be read as an endless run of zero bytes.
    if (entry.is_symlink()) {
      entries[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      entries[name] = "folder";
    } else {
      entries[name] = "file: " + ReadFile(entry.path());
    }
  }
  return entries;
}

TEST(WriteRgb565Stream, FullDisplayRunHasTheLayoutOfTheFormat) {
  // Left half black, right half white, a few marked pixels to find by position.
  const std::map<std::pair<int, int>, COLORREF> marked = {
      {{0, 0}, kRed}, {{0, 1}, kGreen}, {{1, 0}, kBlue}, {{131, 175}, kMixed}};
  // The lambda refers to the map above, which therefore has to outlive the area.
  const FunctionArea area(132, 176, [&](int x, int y) {
    const auto found = marked.find({x, y});
    return found != marked.end() ? found->second : (x < 66 ? kBlack : kWhite);
  });
  TempFolder folder;
  ASSERT_FALSE(WriteRgb565Stream(folder / "sunflower.c", area));

  const std::string text = ReadFile(folder / "sunflower.c");
  // 132 * 176 = 23232 values of 7 characters are 162624, plus 1548 carriage returns (one after
  // each full 15 values) and the 14 characters of the separator.
  EXPECT_EQ(text.size(), 164186u);
  EXPECT_EQ(CountOf(text, kSeparator), 1u);
  const std::vector<std::string> lines = SplitAtCarriageReturns(text);
  // Fatal on a mismatch, since the checks below index lines up to 1548.
  ASSERT_EQ(lines.size(), 1549u);
  for (std::size_t i = 0; i < 1548; ++i) {
    if (i != 774) {
      EXPECT_EQ(lines[i].size(), 15u * 7) << "line " << i + 1;
    }
  }
  // The 774 lines before this one hold 11610 values, so 6 more complete the black half of 66 * 176
  // = 11616. The separator follows there without a line end, and 9 white values fill the line up
  // to 15.
  EXPECT_EQ(lines[774], Repeat("0x0000,", 6) + kSeparator + Repeat("0xFFFF,", 9));
  // 1548 full lines hold 23220 of the 23232 values, which leaves 12.
  EXPECT_EQ(lines[1548].size(), 12u * 7);  // the last line, without a line end
  // Value n (from 1) is pixel ((n - 1) / 176, (n - 1) % 176), on line (n - 1) / 15 + 1.
  EXPECT_EQ(lines[0].substr(0, 7), "0xF800,");      // value 1: (0, 0)
  EXPECT_EQ(lines[0].substr(7, 7), "0x07E0,");      // value 2: (0, 1)
  // (177 - 1) / 15 = 11 remainder 11, so the value is on lines[11] at character 11 * 7 = 77.
  // Finding x = 1 here shows that the output runs down the columns, not along the rows.
  EXPECT_EQ(lines[11].substr(77, 7), "0x001F,");    // value 177: (1, 0)
  EXPECT_EQ(lines[1548].substr(77, 7), "0x9B26,");  // value 23232: (131, 175)
  EXPECT_EQ(ReadFile(folder / "sunflower.c_2"), "");
}

TEST(WriteRgb565Stream, EndsAndSeparatorFollowTheNumberOfValues) {
  struct Case {
    int width, height;
    std::size_t size;
    std::string ending;
  };
  // Each size is 7 per value, 1 per full 15 values, and 14 for the separator from 11616 values on.
  // For 11617 values that is 81319 + 774 + 14 = 82107. A side of zero or less gives an empty
  // output and no error.
  const Case cases[] = {
      {66, 176, 82100, "0xFFFF," + kSeparator},   // exactly 11616 values
      {11617, 1, 82107, kSeparator + "0xFFFF,"},  // the separator falls mid-line
      {5, 6, 212, "0xFFFF,\r"},                   // 30 values, a multiple of 15
      {4, 4, 113, "0xFFFF,\r0xFFFF,"},            // 16 values
      {0, 176, 0, ""},
      {132, 0, 0, ""},
      {-1, 5, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    // A fresh folder for each case, so that a companion left by the case before cannot satisfy the
    // check below.
    TempFolder folder;
    ASSERT_FALSE(WriteRgb565Stream(folder / "out.c", WhiteArea(c.width, c.height)));
    const std::string text = ReadFile(folder / "out.c");
    EXPECT_EQ(text.size(), c.size);
    // On failure the message shows the last 30 characters; the minimum keeps the start position
    // from wrapping when the text is shorter.
    EXPECT_TRUE(text.ends_with(c.ending))
        << text.substr(text.size() - std::min<size_t>(30, text.size()));
    // at() throws when the companion is missing, so this checks that it exists as well as that it
    // is empty.
    EXPECT_EQ(Snapshot(folder.Path()).at("out.c_2"), "file: ");
  }
}

TEST(WriteRgb565Stream, ReplacesTheOutputKeepingItsPermissionsAndEmptiesTheCompanion) {
  TempFolder folder;
  // Longer than the 28 characters of the new output, so a remainder of the old contents would
  // show.
  WriteFile(folder / "out.c", std::string(1000, 'x'));
  WriteFile(folder / "out.c_2", "old");
  // The owner's write permission has to be among these, because an output that is only readable is
  // refused with error 70.
  const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(folder / "out.c", permissions);
  ASSERT_FALSE(WriteRgb565Stream(folder / "out.c", WhiteArea(2, 2)));
  const std::map<std::string, std::string> expected = {{"out.c", "file: " + Repeat("0xFFFF,", 4)},
                                                       {"out.c_2", "file: "}};
  EXPECT_EQ(Snapshot(folder.Path()), expected);
  EXPECT_EQ(fs::status(folder / "out.c").permissions(), permissions);
}

TEST(WriteRgb565Stream, ThroughALinkReplacesTheLinkedFileAndKeepsTheLink) {
  TempFolder folder;
  fs::create_directory(folder / "real");
  WriteFile(folder / "real/out.c", "previous");
  // The target is relative to the link's own folder, and Snapshot returns it just as it is written
  // here.
  fs::create_symlink("real/out.c", folder / "out.c");
  ASSERT_FALSE(WriteRgb565Stream(folder / "out.c", WhiteArea(1, 1)));
  // The companion belongs beside the link whose path was given, not beside the real file.
  const std::map<std::string, std::string> expected = {{"out.c", "link to real/out.c"},
                                                       {"out.c_2", "file: "},
                                                       {"real", "folder"},
                                                       {"real/out.c", "file: 0xFFFF,"}};
  EXPECT_EQ(Snapshot(folder.Path()), expected);
}

TEST(WriteRgb565Stream, AFullDiskIsReportedAndNothingIsLeftBehind) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  TempFolder folder;
  // A link keeps the companion, which sits beside the path given, out of /dev.
  fs::create_symlink("/dev/full", folder / "out.c");
  // The companion is there and empty from the start, so creating or emptying it makes no
  // difference to the snapshot.
  WriteFile(folder / "out.c_2", "");
  const auto before = Snapshot(folder.Path());
  // /dev/full accepts being opened but fails writes with the error for a full disk.
  const auto error = WriteRgb565Stream(folder / "out.c", WhiteArea(132, 176));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number, kDiskFull);
  // The / binds more tightly than the +, so the path is joined before the text is put around it.
  EXPECT_EQ(error->text, "Disk full: cannot write the output file '" + folder / "out.c" + "'");
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

struct FailureCase {
  // Also the last part of the test's name, so it has to be unique and made of letters, digits and
  // underscores.
  std::string name;
  // Prepares the folder; returns the output path to write to.
  std::function<std::string(const TempFolder&)> setUp;
  int number;
  std::string title;
  bool lockedByPermissions;  // root passes any permission check
};

// Root passes any permission check; Windows has no such user.
bool RunsAsRoot() {
#ifdef _WIN32
  return false;
#else
  // The effective user is the one that permission checks go by.
  return geteuid() == 0;
#endif
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class WriteRgb565StreamFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(WriteRgb565StreamFailure, ReportsANumberedErrorAndChangesNothing) {
  const FailureCase& c = GetParam();
  if (c.lockedByPermissions && RunsAsRoot()) GTEST_SKIP() << "root ignores permissions";
  TempFolder folder;
  const std::string path = c.setUp(folder);
  // Taken after the preparation, so that only changes made by the call itself count.
  const auto before = Snapshot(folder.Path());

  const auto error = WriteRgb565Stream(path, WhiteArea(132, 176));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number, c.number);
  EXPECT_TRUE(error->text.starts_with(c.title + ": ")) << error->text;
  // An empty path has no companion name, so both expected endings then quote an empty name.
  const std::string companion = path.empty() ? "" : path + "_2";
  const bool namesTheOutput = error->text.ends_with("output file '" + path + "'");
  const bool namesTheCompanion = error->text.ends_with("companion file '" + companion + "'");
  // Either file may be the one that fails: in CompanionBlockedByAFolder the output itself can be
  // written, and the folder is in the companion's place.
  EXPECT_TRUE(namesTheOutput || namesTheCompanion) << error->text;
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

const std::string kPrevious = "the previous output";

INSTANTIATE_TEST_SUITE_P(
    , WriteRgb565StreamFailure,
    testing::Values(FailureCase{"MissingFolder",
                                [](const TempFolder& f) { return f / "missing/out.c"; }, 76,
                                "Path not found", false},
                    FailureCase{"FolderIsAFile",
                                [](const TempFolder& f) {
                                  // A plain file stands where the path needs a folder, which
                                  // counts as a missing path, not as an access error.
                                  WriteFile(f / "plain", kPrevious);
                                  return f / "plain/out.c";
                                },
                                76, "Path not found", false},
                    FailureCase{"CompanionBlockedByAFolder",
                                [](const TempFolder& f) {
                                  // The earlier output has to survive although only the companion
                                  // is blocked, so the writer may not replace the output before it
                                  // knows that the companion can be written.
                                  WriteFile(f / "out.c", kPrevious);
                                  fs::create_directory(f / "out.c_2");
                                  return f / "out.c";
                                },
                                75, "Path/File access error", false},
                    FailureCase{"TargetIsAFolder",
                                [](const TempFolder& f) {
                                  fs::create_directory(f / "out.c");
                                  return f / "out.c";
                                },
                                75, "Path/File access error", false},
                    FailureCase{"EmptyPath", [](const TempFolder&) { return std::string(); }, 52,
                                "Bad file name or number", false},
                    FailureCase{"ReadOnlyFolder",
                                [](const TempFolder& f) {
                                  fs::create_directory(f / "locked");
                                  WriteFile(f / "locked/out.c", kPrevious);
                                  // Reading and searching stay allowed so that Snapshot can still
                                  // list the folder. Without write permission no file can be
                                  // created in it or renamed into place.
                                  fs::permissions(f / "locked",
                                                  fs::perms::owner_read | fs::perms::owner_exec);
                                  return f / "locked/out.c";
                                },
                                70, "Permission denied", true},
                    FailureCase{"ReadOnlyOutput",
                                [](const TempFolder& f) {
                                  WriteFile(f / "out.c", kPrevious);
                                  // The folder stays writable, so renaming a new file over this
                                  // one would succeed on POSIX systems. The case holds only if the
                                  // writer respects the permissions of the file itself.
                                  fs::permissions(f / "out.c", fs::perms::owner_read);
                                  return f / "out.c";
                                },
                                70, "Permission denied", true}),
    [](const testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

}  // namespace
