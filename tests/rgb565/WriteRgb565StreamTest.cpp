/*
 * Runs WriteRgb565Stream on temporary folders, pipes, devices and open streams, and checks the
 * text, the companion file (the output's name plus _2) and what is left behind after a failure.
 * Many tests prepare a folder, run, and compare a Snapshot of the folder with a map from names to
 * contents, so an unexpected entry fails them too. Failures come from real conditions such as
 * missing folders and permissions, and from a FaultyFileSystem, which also logs its steps so that
 * their order can be checked. A result that tests true is an error, which InWords turns into a
 * number and a text.
 */
#include "rgb565/WriteRgb565Stream.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "FakePicture.h"
#include "FaultSweep.h"
#include "FaultyFileSystem.h"
#include "NamedColors.h"
#include "TempFolder.h"
#include "common/PathText.h"

namespace fs = std::filesystem;

namespace {

// Expected once, after value 11616, which is half of the display's 132 x 176 = 23232 values.
const std::string kSeparator = " Trennzeichen ";
const std::string kPrevious = "the previous output";

FakePicture WhiteArea(int width, int height) { return PlainPicture(width, height, kWhite); }

// The carriage returns are dropped. Text that ends with one gives an empty last line, and empty
// text gives a single empty line.
std::vector<std::string> SplitAtCarriageReturns(const std::string& text) {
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

// The whole text for an area of white pixels, built from the format's rules.
std::string WhiteText(int values) {
  std::string text;
  for (int n = 1; n <= values; ++n) {
    text += n % 15 == 0 ? "0xFFFF,\r" : "0xFFFF,";
    if (n == 11616) text += kSeparator;
  }
  return text;
}

// The search goes on one char after each match, so overlapping matches would count too.
std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(WriteRgb565Stream, FullDisplayRunHasTheLayoutOfTheFormat) {
  // Left half black, right half white, a few marked pixels to find by position.
  const std::map<std::pair<int, int>, COLORREF> marked = {
      {{0, 0}, kRed}, {{0, 1}, kGreen}, {{1, 0}, kBlue}, {{131, 175}, kMixed}};
  // Pixels (0, 1) and (1, 0) differ in colour, so a writer that went by rows instead of columns
  // would be noticed.
  const FakePicture area(132, 176, [&](int x, int y) {
    const auto found = marked.find({x, y});
    return found != marked.end() ? found->second : (x < 66 ? kBlack : kWhite);
  });
  TempFolder folder;
  ASSERT_FALSE(WriteRgb565Stream(folder / "sunflower.c", area));

  const std::string text = ReadFile(folder / "sunflower.c");
  // 23232 values of 7 chars are 162624, plus 1548 carriage returns and 14 chars of separator.
  EXPECT_EQ(text.size(), 164186u);
  EXPECT_EQ(CountOf(text, kSeparator), 1u);
  const std::vector<std::string> lines = SplitAtCarriageReturns(text);
  // 23232 is 1548 x 15 + 12: 1548 full lines and a last one of 12 values.
  ASSERT_EQ(lines.size(), 1549u);
  for (std::size_t i = 0; i < 1548; ++i) {
    // Index 774 holds the separator and is therefore longer; it is compared in full below.
    if (i != 774) {
      EXPECT_EQ(lines[i].size(), 15u * 7) << "line " << i + 1;
    }
  }
  EXPECT_EQ(lines[774], Repeat("0x0000,", 6) + kSeparator + Repeat("0xFFFF,", 9));
  EXPECT_EQ(lines[1548].size(), 12u * 7);  // the last line, without a line end
  // Value n (from 1) is pixel ((n - 1) / 176, (n - 1) % 176), on line (n - 1) / 15 + 1.
  EXPECT_EQ(lines[0].substr(0, 7), "0xF800,");      // value 1: (0, 0)
  EXPECT_EQ(lines[0].substr(7, 7), "0x07E0,");      // value 2: (0, 1)
  // Here n - 1 is 176 = 11 x 15 + 11, so the value is at index 11 of the line with index 11, from
  // char 11 x 7 = 77.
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
  // The size is 7 for each value, 1 for each full line and 14 for the separator: 11616 values give
  // 81312 + 774 + 14 = 82100. An area without pixels, even one with a negative width, is no error
  // and gives two empty files.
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
    TempFolder folder;
    ASSERT_FALSE(WriteRgb565Stream(folder / "out.c", WhiteArea(c.width, c.height)));
    const std::string text = ReadFile(folder / "out.c");
    EXPECT_EQ(text.size(), c.size);
    // The message shows at most the last 30 chars; min keeps the start from wrapping below 0 when
    // the text is shorter.
    EXPECT_TRUE(text.ends_with(c.ending))
        << text.substr(text.size() - std::min<size_t>(30, text.size()));
    // A missing companion makes at() throw, which fails the test as well.
    EXPECT_EQ(Snapshot(folder.Path()).at("out.c_2"), "file: ");
  }
}

TEST(WriteRgb565Stream, ReplacesTheOutputKeepingItsPermissionsAndEmptiesTheCompanion) {
  TempFolder folder;
  // The old text is much longer than the 28 chars of the new one, so any rest of it would show.
  WriteFile(folder / "out.c", std::string(1000, 'x'));
  WriteFile(folder / "out.c_2", "old");
  fs::permissions(folder / "out.c",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // What the system made of them: Windows knows only whether a file is read-only.
  const fs::perms permissions = fs::status(folder / "out.c").permissions();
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
  // With an error code, a system that refuses links leads to a skip instead of an exception.
  std::error_code error;
  fs::create_symlink("real/out.c", folder / "out.c", error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  ASSERT_FALSE(WriteRgb565Stream(folder / "out.c", WhiteArea(1, 1)));
  // The companion belongs beside the path given, not beside the file the link leads to, so nothing
  // new may appear in "real".
  const std::map<std::string, std::string> expected = {{"out.c", "link to real/out.c"},
                                                       {"out.c_2", "file: "},
                                                       {"real", "folder"},
                                                       {"real/out.c", "file: 0xFFFF,"}};
  EXPECT_EQ(Snapshot(folder.Path()), expected);
}

TEST(WriteRgb565Stream, AFileHeldOpenElsewhereIsReplacedOrReportedButNeverHalfWritten) {
  TempFolder folder;
  WriteFile(folder / "out.c", kPrevious);
  // Stays open during the run, so the output is replaced while another handle still refers to it.
  std::ifstream reader(folder / "out.c", std::ios::binary);
  ASSERT_TRUE(reader.is_open());
  const auto before = Snapshot(folder.Path());
  const auto error = InWords(WriteRgb565Stream(folder / "out.c", WhiteArea(1, 1)));
#ifdef _WIN32
  // A program holding a file open without letting it be deleted keeps it in place,
  // so the run must fail without touching it.
  ASSERT_TRUE(error);
  EXPECT_NE(error->text.find("cannot replace the output file '" + PathText(folder / "out.c")),
            std::string::npos)
      << error->text;
  EXPECT_EQ(Snapshot(folder.Path()), before);
#else
  // The reader keeps the text it opened; the name now holds the new one.
  ASSERT_FALSE(error) << error->text;
  EXPECT_EQ(ReadFile(folder / "out.c"), "0xFFFF,");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), kPrevious);
#endif
}

TEST(WriteRgb565Stream, NamesInAnyScriptAreWrittenAndReported) {
  TempFolder folder;
  const fs::path named = folder / fs::path(u8"Привет 🌻");
  fs::create_directory(named);
  ASSERT_FALSE(WriteRgb565Stream(named / fs::path(u8"вывод.c"), WhiteArea(1, 2)));
  // Names are compared byte for byte, so Snapshot has to give them in the same encoding as these
  // literals.
  const std::map<std::string, std::string> written = {{"вывод.c", "file: 0xFFFF,0xFFFF,"},
                                                      {"вывод.c_2", "file: "}};
  EXPECT_EQ(Snapshot(named), written);

  // This subfolder was never created, so the run must fail, and its message must carry the name
  // unchanged.
  const auto error = InWords(WriteRgb565Stream(named / fs::path(u8"нет/вывод.c"), WhiteArea(1, 1)));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->text, "Path not found: cannot create the output file '" +
                             PathText(named / fs::path(u8"нет/вывод.c")) + "'");
}

#ifndef _WIN32

TEST(WriteRgb565Stream, AFullDiskIsReportedAndNothingIsLeftBehind) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  TempFolder folder;
  // A link keeps the companion, which sits beside the path given, out of /dev.
  fs::create_symlink("/dev/full", folder / "out.c");
  // The companion is empty from the start, so the folder looks the same whether or not the run
  // gets as far as emptying it.
  WriteFile(folder / "out.c_2", "");
  const auto before = Snapshot(folder.Path());
  // /dev/full can be opened, but writing to it fails just as on a disk without space.
  const auto error = InWords(WriteRgb565Stream(folder / "out.c", WhiteArea(132, 176)));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number, RunTimeErrorNumber::kDiskFull);
  EXPECT_EQ(error->text,
            "Disk full: cannot write the output file '" + PathText(folder / "out.c") + "'");
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

TEST(WriteRgb565Stream, ADeviceIsWrittenInPlace) {
  if (!fs::exists("/dev/null")) GTEST_SKIP() << "no /dev/null here";
  TempFolder folder;
  // A link keeps the companion, which sits beside the path given, out of /dev.
  fs::create_symlink("/dev/null", folder / "out.c");
  ASSERT_FALSE(WriteRgb565Stream(folder / "out.c", WhiteArea(132, 176)));
  // The link must still be there and still lead to the device: the text goes into the device, with
  // no new file moved over the name.
  const std::map<std::string, std::string> expected = {{"out.c", "link to /dev/null"},
                                                       {"out.c_2", "file: "}};
  EXPECT_EQ(Snapshot(folder.Path()), expected);
  // Run as root, a move onto the link's target would have put a plain file here.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(WriteRgb565Stream, APipeWithAReaderGetsTheWholeText) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "no threads and no FIFOs in WebAssembly; the web page writes no files";
#endif
  TempFolder folder;
  const fs::path pipe = folder / "out.c";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // The reader is open before the run; a second writer keeps it from seeing the end
  // of the text before the run has even begun.
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_NE(reader, -1);
  // O_NONBLOCK let the open return without waiting for a writer. With the flag cleared, read waits
  // for text instead of failing while the pipe is empty.
  ASSERT_NE(fcntl(reader, F_SETFL, 0), -1);
  // Does not wait, because the read end is already open.
  const int keeper = open(pipe.c_str(), O_WRONLY);
  ASSERT_NE(keeper, -1);
  std::string received;
  // Only this thread touches received until the join, so no lock is needed.
  std::thread drain([reader, &received] {
    char chunk[4096];
    for (ssize_t n; (n = read(reader, chunk, sizeof chunk)) > 0;) {
      received.append(chunk, static_cast<std::size_t>(n));
    }
  });
  // Far more than a pipe holds, so the run must wait for the reader, not give up.
  const auto error = InWords(WriteRgb565Stream(pipe, WhiteArea(132, 176)));
  // read returns 0 only when no write end is open any more. If keeper stayed open, the thread
  // would never finish and the join would hang.
  close(keeper);
  drain.join();
  close(reader);
  // Checked after the join, because a failed ASSERT returns at once, and destroying a thread that
  // is still joinable ends the program.
  ASSERT_FALSE(error) << error->text;
  EXPECT_EQ(received, WhiteText(132 * 176));
  const std::map<std::string, std::string> expected = {{"out.c", "pipe"}, {"out.c_2", "file: "}};
  EXPECT_EQ(Snapshot(folder.Path()), expected);
}

#endif  // pipes and devices

TEST(WriteRgb565Stream, WithoutCompanionLeavesThePathBesideAlone) {
  TempFolder folder;
  // Text that is not empty shows whether the run emptied or removed the file.
  WriteFile(folder / "out.c_2", "kept");
  ASSERT_FALSE(
      WriteRgb565Stream(folder / "out.c", WhiteArea(2, 2), SystemFileSystem(), Companion::kNone));
  const std::map<std::string, std::string> expected = {{"out.c", "file: " + Repeat("0xFFFF,", 4)},
                                                       {"out.c_2", "file: kept"}};
  EXPECT_EQ(Snapshot(folder.Path()), expected);
}

TEST(WriteRgb565Stream, AnOpenStreamGetsTheSameBytesAsAFile) {
  // The products pass 255 and wrap in the casts, so neighbouring pixels differ and a value lost or
  // moved would show.
  const FakePicture area(132, 176, [](int x, int y) {
    return MakeColorRef(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                        static_cast<std::uint8_t>(x + y));
  });
  TempFolder folder;
  ASSERT_FALSE(WriteRgb565Stream(folder / "file.c", area));
  std::FILE* stream = std::fopen(PathText(folder / "stream.c").c_str(), "wb");
  ASSERT_NE(stream, nullptr);
  // An open stream has no path, so the caller supplies the words that stand for it in error
  // messages.
  ASSERT_FALSE(WriteRgb565Stream(fileno(stream), "standard output", area));
  ASSERT_EQ(std::fclose(stream), 0);
  EXPECT_EQ(ReadFile(folder / "stream.c"), ReadFile(folder / "file.c"));
  EXPECT_FALSE(fs::exists(folder / "stream.c_2"));
}

#ifndef _WIN32
TEST(WriteRgb565Stream, AnOpenStreamThatFailsIsReportedByItsDescription) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  std::FILE* stream = std::fopen("/dev/full", "wb");
  ASSERT_NE(stream, nullptr);
  const auto error =
      InWords(WriteRgb565Stream(fileno(stream), "standard output", WhiteArea(132, 176)));
  // Closed before the checks, so that a failed ASSERT cannot leave the stream open.
  std::fclose(stream);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->text, "Disk full: cannot write standard output");
}
#endif

// What a case takes away by permissions, which some users (root) and some systems
// (Windows for folders, Wine as root for anything) do not enforce.
enum class Lock { kNothing, kFolder, kFile };

// Whether the system lets this run write where the case has locked it anyway.
bool WritableAnyway(Lock lock, const fs::path& output) {
#ifdef _WIN32
  if (lock == Lock::kFile) return false;  // the read-only attribute binds everyone there
#endif
  if (lock == Lock::kFile) {
    // Opening for both reading and writing neither creates nor truncates the file, so the probe
    // leaves the earlier output as it is.
    std::fstream file(output, std::ios::in | std::ios::out | std::ios::binary);
    return file.is_open();
  }
  // In a locked folder it is new names that are refused, so the probe tries to create one. It is
  // removed again before the test takes its snapshot; if it was never created, remove has nothing
  // to do.
  const fs::path probe = output.parent_path() / "probe";
  const bool created = std::ofstream(probe, std::ios::binary).is_open();
  fs::remove(probe);
  return created;
}

// One situation in which the run must fail: setUp creates it, number and title are what the error
// must show, and lock tells which permission the case depends on.
struct FailureCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  std::string name;
  // Prepares the folder; returns the output path to write to.
  std::function<fs::path(const TempFolder&)> setUp;
  int number;
  std::string title;
  Lock lock = Lock::kNothing;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class WriteRgb565StreamFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(WriteRgb565StreamFailure, ReportsANumberedErrorAndChangesNothing) {
  const FailureCase& c = GetParam();
  TempFolder folder;
  const fs::path path = c.setUp(folder);
  // Without the lock the run would succeed, and the case would fail for no fault of the writer.
  if (c.lock != Lock::kNothing && WritableAnyway(c.lock, path)) {
    GTEST_SKIP() << "this user may write there whatever the permissions say";
  }
  // Taken after the setup and the probe, so that only changes made by the run count.
  const auto before = Snapshot(folder.Path());

  const auto error = InWords(WriteRgb565Stream(path, WhiteArea(132, 176)));
  ASSERT_TRUE(error);
  EXPECT_EQ(ToInt(error->number), c.number);
  EXPECT_TRUE(error->text.starts_with(c.title + ": ")) << error->text;
  // An empty path is expected to give an empty companion name, not a bare "_2".
  const std::string companion = path.empty() ? "" : PathText(path) + "_2";
  const bool namesTheOutput =
      error->text.find("output file '" + PathText(path) + "'") != std::string::npos;
  const bool namesTheCompanion =
      error->text.find("companion file '" + companion + "'") != std::string::npos;
  // Which of the two files is named depends on the step that failed, so either will do.
  EXPECT_TRUE(namesTheOutput || namesTheCompanion) << error->text;
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

std::vector<FailureCase> FailureCases() {
  std::vector<FailureCase> cases = {
      {"MissingFolder", [](const TempFolder& f) { return f / "missing/out.c"; }, 76,
       "Path not found"},
      {"FolderIsAFile",
       [](const TempFolder& f) {
         // A plain file stands where the path needs a folder.
         WriteFile(f / "plain", kPrevious);
         return f / "plain/out.c";
       },
       76, "Path not found"},
      {"CompanionBlockedByAFolder",
       [](const TempFolder& f) {
         WriteFile(f / "out.c", kPrevious);
         // A folder cannot be emptied like a file. The earlier output is there to show that it
         // survives when only the companion is blocked.
         fs::create_directory(f / "out.c_2");
         return f / "out.c";
       },
       75, "Path/File access error"},
      {"TargetIsAFolder",
       [](const TempFolder& f) {
         fs::create_directory(f / "out.c");
         return f / "out.c";
       },
       75, "Path/File access error"},
      {"EmptyPath", [](const TempFolder&) { return fs::path(); }, 52, "Bad file name or number"},
      {"ReadOnlyFolder",
       [](const TempFolder& f) {
         fs::create_directory(f / "locked");
         WriteFile(f / "locked/out.c", kPrevious);
         // Reading and searching stay allowed, so the output can still be found and the failure
         // comes from writing.
         fs::permissions(f / "locked", fs::perms::owner_read | fs::perms::owner_exec);
         return f / "locked/out.c";
       },
       70, "Permission denied", Lock::kFolder},
      {"ReadOnlyOutput",
       [](const TempFolder& f) {
         WriteFile(f / "out.c", kPrevious);
         // On POSIX systems a move over this file needs only the folder's permission, so the run
         // has to respect the file's own permission as well.
         fs::permissions(f / "out.c", fs::perms::owner_read);
         return f / "out.c";
       },
       70, "Permission denied", Lock::kFile},
  };
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)  // Node.js's files have no FIFOs
  cases.push_back({"PipeWithoutReader",
                   [](const TempFolder& f) {
                     // Nobody reads from this pipe, and a plain open for writing would wait
                     // without end, so the run has to give up by itself.
                     mkfifo((f / "out.c").c_str(), 0600);
                     return f / "out.c";
                   },
                   57, "Device I/O error"});
#endif
  return cases;
}

// Tests are listed under the names of their cases instead of numbers.
INSTANTIATE_TEST_SUITE_P(, WriteRgb565StreamFailure, testing::ValuesIn(FailureCases()),
                         [](const testing::TestParamInfo<FailureCase>& param) {
                           return param.param.name;
                         });

// What a fault test finds in its folder before the run: an earlier run's output,
// with permissions that a new file never gets, and a companion marked so that any
// change shows; or nothing at all.
void PutEarlierFiles(const TempFolder& folder, bool present) {
  if (!present) return;
  WriteFile(folder / "out.c", "the earlier output");
  fs::permissions(folder / "out.c", fs::perms::owner_all);
  WriteFile(folder / "out.c_2", "the earlier companion");
}

using Step = FaultyFileSystem::Step;

// Gives the number of the step that moved a file to path, or 0 if the log has no such move.
int NumberOfTheMoveTo(const std::vector<Step>& log, const fs::path& path) {
  const auto found = std::find_if(log.begin(), log.end(), [&](const Step& s) {
    return s.operation == "rename" && s.to == path;
  });
  return found == log.end() ? 0 : found->number;
}

TEST(WriteRgb565StreamFaults, EveryFailingStepIsReportedAndLeavesTheFolderAsItWas) {
  const FakePicture area = WhiteArea(132, 176);  // three buffers' worth of text
  const std::map<std::string, std::string> done = {{"out.c", "file: " + WhiteText(132 * 176)},
                                                   {"out.c_2", "file: "}};
  // A separate folder, used only to learn which permissions the system makes of those that
  // PutEarlierFiles asks for.
  TempFolder earlier;
  PutEarlierFiles(earlier, true);
  const fs::perms earlierPermissions = fs::status(earlier / "out.c").permissions();
  // The step of the run without a fault that puts the new output in place.
  int outputMoved = 0;
  // The sweep gets three functions: one prepares the folder, one runs the writer on the given file
  // system, and one checks the outcome. The run without a fault, failAt 0, has to be checked
  // before the others, since it sets outputMoved for them.
  SweepFailingSteps({
      PutEarlierFiles,
      [&area](const TempFolder& folder, FileSystem& files) {
        return WriteRgb565Stream(folder / "out.c", area, files);
      },
      [&](const SweptRun& run) {
        if (run.failAt == 0) {
          EXPECT_EQ(Snapshot(run.folder.Path()), done);
          if (run.earlierFiles) {
            EXPECT_EQ(fs::status(run.folder / "out.c").permissions(), earlierPermissions);
          }
          outputMoved = NumberOfTheMoveTo(run.files.Log(), run.folder / "out.c");
          ASSERT_GT(outputMoved, 0);
          return;
        }
        // Only the companion's move comes after the output's, which then stays done.
        const bool outputDone = run.failAt > outputMoved;
        std::map<std::string, std::string> expected = run.before;
        if (outputDone) expected["out.c"] = done.at("out.c");
        // Until the output is in place, the fault may concern either file. The second pattern has
        // no closing quote, so it matches out.c as well as out.c_2.
        const std::string named = outputDone
                                      ? "companion file '" + PathText(run.folder / "out.c_2") + "'"
                                      : " file '" + PathText(run.folder / "out.c");
        EXPECT_NE(run.error->text.find(named), std::string::npos) << run.error->text;
        EXPECT_EQ(Snapshot(run.folder.Path()), expected);
      },
  });
}

TEST(WriteRgb565StreamFaults, EachFileReachesTheDiskBeforeItsMoveAndItsFolderEntryAfter) {
  TempFolder folder;
  PutEarlierFiles(folder, true);
  FaultyFileSystem recording;
  ASSERT_FALSE(WriteRgb565Stream(folder / "out.c", WhiteArea(132, 176), recording));
  const std::vector<Step>& log = recording.Log();
  // Where the last step of this kind on this file comes before position end; -1: none.
  const auto lastBefore = [&log](std::size_t end, const std::string& operation,
                                 const fs::path& path) {
    // The test comes before the decrement, so index 0 is still visited and the unsigned counter
    // does not wrap inside the loop.
    for (std::size_t at = end; at-- > 0;) {
      if (log[at].operation == operation && log[at].path == path) return static_cast<int>(at);
    }
    return -1;
  };
  std::vector<std::string> moved;
  for (std::size_t at = 0; at < log.size(); ++at) {
    const Step& rename = log[at];
    if (rename.operation != "rename") continue;
    SCOPED_TRACE("the move to " + PathText(rename.to));
    moved.push_back(PathText(rename.to.filename()));
    const int written = lastBefore(at, "write", rename.path);
    const int synced = lastBefore(at, "sync", rename.path);
    const int closed = lastBefore(at, "close", rename.path);
    // The companion is empty and may have no write at all: -1 is still less than the index of its
    // sync. A missing sync or close gives -1 on the right-hand side and fails.
    EXPECT_LT(written, synced);
    EXPECT_LT(synced, closed);
    const fs::path folderOfTarget = rename.to.parent_path();
    // The search begins at the move, so a folder sync made earlier does not count.
    const auto flushed = std::find_if(
        log.begin() + static_cast<std::ptrdiff_t>(at), log.end(),
        [&](const Step& s) { return s.operation == "sync folder" && s.path == folderOfTarget; });
    EXPECT_NE(flushed, log.end());
  }
  // The names are in the order of the log, so this also checks that the output moves before the
  // companion, on which the sweep above relies.
  EXPECT_EQ(moved, (std::vector<std::string>{"out.c", "out.c_2"}));
}

}  // namespace
