// Every kind of failure, as a build log shows it: one line with the windows' text,
// exit status 1, and the files as they were.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "BmpBuilder.h"
#include "NamedColors.h"
#include "RunDisplaytools.h"
#include "TempFolder.h"
#include "common/PathText.h"

namespace fs = std::filesystem;

namespace {

QString Q(const fs::path& path) { return QString::fromStdString(PathText(path)); }

// Put into out.c before each case, so a run that truncates or rewrites the file before it fails
// shows up as a difference between the snapshots.
const std::string kEarlierOutput = "an earlier output";

// What a case runs, and the text of its one line on standard error.
struct Scenario {
  QStringList arguments;
  // Without the line's fixed dressing: FailureLine turns it into the whole text expected on
  // standard error.
  std::string text;
  // Set together with FailureCase::needsFullDevice, so that the case is skipped where there is no
  // /dev/full to redirect to.
  bool standardOutputToFullDevice = false;
  bool inFolder = false;  // run in the test's folder, where relative names lead
};

struct FailureCase {
  std::string name;
  // Called inside the test, once its folder exists: makes the files the case needs and returns the
  // command with its expected line. What it creates is part of the "before" snapshot.
  std::function<Scenario(const TempFolder&)> setUp;
  // Kept here and not in Scenario because the skip is decided before setUp runs, and setUp may
  // already link to the device.
  bool needsFullDevice = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

std::string Quote(const fs::path& path) { return "'" + PathText(path) + "'"; }

// Writes an 8 x 8 checkerboard, white at (0, 0) and black at (1, 0), and returns its path. Each
// call writes the file again, so helpers and cases can call it just for the file.
fs::path GoodBmp(const TempFolder& folder) {
  WriteBmp24(folder / "good.bmp", 8, 8, [](int x, int y) { return (x + y) % 2 ? kBlack : kWhite; });
  return folder / "good.bmp";
}

// A BMP cut off inside its information header.
fs::path TruncatedBmp(const TempFolder& folder) {
  const std::string whole = ReadFile(GoodBmp(folder));
  // The BMP file header takes 14 bytes, so 30 bytes leave 16 of the 40-byte information header.
  WriteFile(folder / "cut.bmp", whole.substr(0, 30));
  return folder / "cut.bmp";
}

// A PNG cut off in its pixel data, which Qt's reader refuses.
fs::path TruncatedPng(const TempFolder& folder) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::red);
  image.save(Q(folder / "whole.png"));
  const std::string whole = ReadFile(folder / "whole.png");
  fs::remove(folder / "whole.png");
  WriteFile(folder / "cut.png", whole.substr(0, whole.size() / 2));
  return folder / "cut.png";
}

// The name ends in .bmp but the bytes start with "Th" and not the "BM" signature, so only the
// content can give it away.
fs::path NotAPicture(const TempFolder& folder) {
  WriteFile(folder / "notes.bmp", "These are notes, not a picture at all.\n");
  return folder / "notes.bmp";
}

// A header that announces 10000 x 10000 pixels, past the reader's size limit.
fs::path HugeBmp(const TempFolder& folder) {
  std::string bytes = ReadFile(GoodBmp(folder));
  // Width is at offset 18 and height at 22, little-endian. 10000 is 39 * 256 + 16, so the bytes
  // become 16 and 39. The two upper bytes of each field are left alone, and the file keeps the
  // pixel data of an 8 x 8 picture.
  for (const std::size_t at : {std::size_t{18}, std::size_t{22}}) {
    bytes[at] = static_cast<char>(10000 & 0xFF);
    bytes[at + 1] = static_cast<char>(10000 >> 8);
  }
  WriteFile(folder / "huge.bmp", bytes);
  return folder / "huge.bmp";
}

// Creates the folder and returns its path, so a case can do both inside its argument list. The
// parent must exist already, as create_directory makes one level only.
fs::path Folder(const TempFolder& folder, const std::string& name) {
  fs::create_directory(folder / name);
  return folder / name;
}

// An output path that leads to the full device, while the companion beside it stays
// in the test's folder.
fs::path FullDevice(const TempFolder& folder) {
  // /dev/full can be opened but refuses each write with "no space left", so the failure comes
  // while writing and not while creating the output.
  fs::create_symlink("/dev/full", folder / "full.c");
  return folder / "full.c";
}

class Failure : public testing::TestWithParam<FailureCase> {};

// The order matters: the skip comes before any set-up, the earlier output before setUp, and the
// first snapshot after setUp, so that only what the program itself does can make the snapshots
// differ.
TEST_P(Failure, GivesOneLineAndStatusOneAndChangesNoFile) {
  if (GetParam().needsFullDevice && !fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempFolder folder;
  WriteFile(folder / "out.c", kEarlierOutput);
  const Scenario scenario = GetParam().setUp(folder);
  const auto before = Snapshot(folder.Path());

  RunSettings settings = scenario.standardOutputToFullDevice
                             ? RunSettings::StandardOutputTo("/dev/full")
                             : RunSettings();
  // Relative names in the arguments then resolve in the test's folder, and the messages can be
  // checked to repeat them as typed.
  if (scenario.inFolder) settings.workingFolder = Q(folder.Path());
  const ProgramRun run = RunDisplaytools(scenario.arguments, settings);
  EXPECT_FALSE(run.crashed);
  EXPECT_EQ(run.exitCode, 1);
  // Exactly the one line, also where a decoder had its own say (libpng prints past Qt).
  EXPECT_EQ(run.err, FailureLine(scenario.text));
  // Nothing may reach standard output either: where the second picture fails, the text of the good
  // first one must not have been printed.
  EXPECT_EQ(run.out, "");
  // Compares the whole folder, so a leftover companion or temporary file fails the test as much as
  // a changed out.c.
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

// Failures to read a picture are plain sentences here, while failures to write carry an error
// number. A picture that cannot be decoded is named only when the command was given several.
const FailureCase kMasksFailures[] = {
    {"MissingPicture",
     [](const TempFolder& f) {
       return Scenario{{"masks", Q(f / "missing.bmp"), "-o", Q(f / "out.c")},
                       "Cannot open file " + PathText(f / "missing.bmp") + "."};
     }},
    {"FolderAsPicture",
     [](const TempFolder& f) {
       // Folder creates the directory while the argument list is built; the expected text only
       // spells the same path again.
       return Scenario{{"masks", Q(Folder(f, "pictures")), "-o", Q(f / "out.c")},
                       "Cannot open file " + PathText(f / "pictures") + "."};
     }},
    {"TruncatedBmp",
     [](const TempFolder& f) {
       return Scenario{{"masks", Q(TruncatedBmp(f)), "-o", Q(f / "out.c")}, "Stream read error."};
     }},
    {"NotAPicture",
     [](const TempFolder& f) {
       return Scenario{{"masks", Q(NotAPicture(f)), "-o", Q(f / "out.c")},
                       "Bitmap image is not valid."};
     }},
    {"TruncatedPng",
     [](const TempFolder& f) {
       return Scenario{{"masks", Q(TruncatedPng(f)), "-o", Q(f / "out.c")},
                       "Bitmap image is not valid."};
     }},
    {"TruncatedPngNamedBmp",
     [](const TempFolder& f) {
       // The same cut PNG under a .bmp name must give the same message as under .png.
       fs::rename(TruncatedPng(f), f / "cut-png.bmp");
       return Scenario{{"masks", Q(f / "cut-png.bmp"), "-o", Q(f / "out.c")},
                       "Bitmap image is not valid."};
     }},
    {"HugePictureCutShort",
     [](const TempFolder& f) {
       // Only the corner is decoded, but a file shorter than its header says is refused.
       return Scenario{{"masks", Q(HugeBmp(f)), "-o", Q(f / "out.c")}, "Stream read error."};
     }},
    {"LaterPictureFails",
     [](const TempFolder& f) {
       // The first picture is good, so the failure comes after work has begun; out.c must still
       // hold the earlier output.
       return Scenario{{"masks", Q(GoodBmp(f)), Q(f / "missing.bmp"), "-o", Q(f / "out.c")},
                       "Cannot open file " + PathText(f / "missing.bmp") + "."};
     }},
    {"LaterPictureFailsOnStandardOutput",
     [](const TempFolder& f) {
       return Scenario{{"masks", Q(GoodBmp(f)), Q(NotAPicture(f))},
                       Quote(f / "notes.bmp") + ": Bitmap image is not valid."};
     }},
    // One of several pictures is named as given; "Cannot open file" names it already.
    {"LaterPictureIsNamedAsGiven",
     [](const TempFolder& f) {
       // Called only to create the file: the command names it relative to the folder, and the
       // message must show 'notes.bmp' and not the full path.
       NotAPicture(f);
       return Scenario{{"masks", Q(GoodBmp(f)), "notes.bmp", "-o", "out.c"},
                       "'notes.bmp': Bitmap image is not valid.",
                       false,
                       true};
     }},
    {"FirstPictureCutShortIsNamed",
     [](const TempFolder& f) {
       // The bad picture comes first here: the name is added because there are several pictures,
       // whatever the position of the bad one.
       return Scenario{{"masks", Q(TruncatedBmp(f)), Q(GoodBmp(f)), "-o", Q(f / "out.c")},
                       Quote(f / "cut.bmp") + ": Stream read error."};
     }},
    {"OutputFolderMissing",
     [](const TempFolder& f) {
       // A missing parent folder is error 76, while an output path that is itself a folder, as in
       // the next case, is error 75.
       return Scenario{
           {"masks", Q(GoodBmp(f)), "-o", Q(f / "missing/out.c")},
           "error 76: Path not found: cannot create the output file " + Quote(f / "missing/out.c")};
     }},
    {"OutputIsAFolder",
     [](const TempFolder& f) {
       return Scenario{
           {"masks", Q(GoodBmp(f)), "-o", Q(Folder(f, "out"))},
           "error 75: Path/File access error: cannot create the output file " + Quote(f / "out")};
     }},
    {"OutputDiskFull",
     [](const TempFolder& f) {
       return Scenario{{"masks", Q(GoodBmp(f)), "-o", Q(FullDevice(f))},
                       "error 61: Disk full: cannot write the output file " + Quote(f / "full.c")};
     },
     true},
    {"StandardOutputDiskFull",
     [](const TempFolder& f) {
       // The true inside the Scenario redirects standard output to the full device; the one after
       // the lambda makes the case skip where the device is missing.
       return Scenario{
           {"masks", Q(GoodBmp(f))}, "error 61: Disk full: cannot write standard output", true};
     },
     true},
};

// Unlike masks, rgb565 numbers its picture failures too: 53 for a missing file, 75 for a folder
// and 481 for content it cannot read. It quotes the picture's name even when it is the only one,
// and the line has no full stop.
const FailureCase kRgb565Failures[] = {
    {"MissingPicture",
     [](const TempFolder& f) {
       return Scenario{{"rgb565", Q(f / "missing.bmp"), "-o", Q(f / "out.c")},
                       "error 53: File not found: " + Quote(f / "missing.bmp")};
     }},
    {"FolderAsPicture",
     [](const TempFolder& f) {
       return Scenario{{"rgb565", Q(Folder(f, "pictures")), "-o", Q(f / "out.c")},
                       "error 75: Path/File access error: " + Quote(f / "pictures") +
                           " is a folder, not a picture file"};
     }},
    {"TruncatedBmp",
     [](const TempFolder& f) {
       return Scenario{
           {"rgb565", Q(TruncatedBmp(f)), "-o", Q(f / "out.c")},
           "error 481: Invalid picture: " + Quote(f / "cut.bmp") + ": Stream read error"};
     }},
    {"TruncatedPng",
     [](const TempFolder& f) {
       return Scenario{
           {"rgb565", Q(TruncatedPng(f)), "-o", Q(f / "out.c")},
           "error 481: Invalid picture: " + Quote(f / "cut.png") + ": Unable to read image data"};
     }},
    {"TruncatedPgm",
     [](const TempFolder& f) {
       // The header promises 2 x 2 pixels of one byte each, so four bytes, and only the three of
       // "abc" follow.
       WriteFile(f / "cut.pgm", "P5 2 2 255\nabc");
       return Scenario{{"rgb565", Q(f / "cut.pgm"), "-o", Q(f / "out.c")},
                       "error 481: Invalid picture: " + Quote(f / "cut.pgm") +
                           ": a PGM file that ends before its last pixel"};
     }},
    {"NotAPicture",
     [](const TempFolder& f) {
       return Scenario{
           {"rgb565", Q(NotAPicture(f)), "-o", Q(f / "out.c")},
           "error 481: Invalid picture: " + Quote(f / "notes.bmp") + ": Unsupported image format"};
     }},
    {"NotAPictureOnStandardOutput",
     [](const TempFolder& f) {
       return Scenario{
           {"rgb565", Q(NotAPicture(f)), "-o", "-"},
           "error 481: Invalid picture: " + Quote(f / "notes.bmp") + ": Unsupported image format"};
     }},
    {"OutputFolderMissing",
     [](const TempFolder& f) {
       return Scenario{
           {"rgb565", Q(GoodBmp(f)), "-o", Q(f / "missing/out.c")},
           "error 76: Path not found: cannot create the output file " + Quote(f / "missing/out.c")};
     }},
    {"CompanionBlockedByAFolder",
     [](const TempFolder& f) {
       // The companion's name is the output's name with _2 added. A folder in that place blocks it
       // although out.c itself could be written, and out.c must stay as it was.
       Folder(f, "out.c_2");
       return Scenario{{"rgb565", Q(GoodBmp(f)), "-o", Q(f / "out.c")},
                       "error 75: Path/File access error: cannot create the companion file " +
                           Quote(f / "out.c_2")};
     }},
    {"OutputDiskFull",
     [](const TempFolder& f) {
       // Without a companion, the output is the one file this command has to write.
       return Scenario{{"rgb565", Q(GoodBmp(f)), "-o", Q(FullDevice(f)), "--no-companion"},
                       "error 61: Disk full: cannot write the output file " + Quote(f / "full.c")};
     },
     true},
    {"StandardOutputDiskFull",
     [](const TempFolder& f) {
       return Scenario{{"rgb565", Q(GoodBmp(f)), "-o", "-"},
                       "error 61: Disk full: cannot write standard output",
                       true};
     },
     true},
};

// Every command that writes an output with its companion, each with the companion
// blocked: the earlier output stays, whether the text is streamed or held as a whole.
std::vector<FailureCase> CompanionBlockedCases() {
  struct Route {
    std::string name;
    QStringList options;
  };
  const Route routes[] = {
      {"Rgb565", {"rgb565"}},
      {"Rgb565Declared", {"rgb565", "--declare", "area"}},
      {"ConvertPanelcast", {"convert", "--preset", "panelcast"}},
  };
  struct Blocker {
    std::string name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*block)(const fs::path& companion);
    std::string error;
    std::string after = "";  // what the line says after the companion's name
  };
  std::vector<Blocker> blockers = {
      {"Folder", [](const fs::path& c) { fs::create_directory(c); },
       "error 75: Path/File access error: cannot create the companion file "},
      {"ReadOnlyFolder",
       [](const fs::path& c) {
         // The folder stays empty, so removing it later needs write permission on its parent and
         // not on itself.
         fs::create_directory(c);
         fs::permissions(c, fs::perms::owner_read | fs::perms::owner_exec);
       },
       "error 75: Path/File access error: cannot create the companion file "},
  };
#ifndef _WIN32
  // Opening a pipe for writing normally waits until something reads from it. The case expects an
  // error line instead of a run that hangs.
  blockers.push_back({"PipeWithoutReader", [](const fs::path& c) { mkfifo(c.c_str(), 0600); },
                      "error 57: Device I/O error: cannot create the companion file ",
                      ", nothing reads from it"});
#endif
  std::vector<FailureCase> cases;
  for (const Route& route : routes) {
    for (const Blocker& blocker : blockers) {
      // Route and blocker are captured by value: setUp runs long after this function has returned
      // and its locals are gone. Names join both parts, as in
      // "Rgb565DeclaredCompanionBlockedByFolder", which keeps them unique.
      cases.push_back(
          {route.name + "CompanionBlockedBy" + blocker.name, [route, blocker](const TempFolder& f) {
             blocker.block(f / "out.c_2");
             return Scenario{route.options + QStringList{Q(GoodBmp(f)), "-o", Q(f / "out.c")},
                             blocker.error + Quote(f / "out.c_2") + blocker.after};
           }});
    }
  }
  return cases;
}

// The output is an input by another name: refused before anything is written.
const FailureCase kOutputOverInput[] = {
    {"MasksSameName",
     [](const TempFolder& f) {
       GoodBmp(f);
       return Scenario{{"masks", "good.bmp", "-o", "good.bmp"},
                       "the output 'good.bmp' is the same file as the picture 'good.bmp'; nothing "
                       "was written",
                       false,
                       true};
     }},
    {"MasksDotSlash",
     [](const TempFolder& f) {
       GoodBmp(f);
       return Scenario{{"masks", "good.bmp", "-o", "./good.bmp"},
                       "the output './good.bmp' is the same file as the picture 'good.bmp'; "
                       "nothing was written",
                       false,
                       true};
     }},
    {"MasksDotDotAndLaterPicture",
     [](const TempFolder& f) {
       // The folder must exist before other.bmp is written into it, and for "sub/../good.bmp" to
       // resolve. The output matches the second picture, so a check of the first alone would miss
       // it.
       Folder(f, "sub");
       WriteFile(f / "sub/other.bmp", ReadFile(GoodBmp(f)));
       return Scenario{{"masks", "sub/other.bmp", "good.bmp", "-o", "sub/../good.bmp"},
                       "the output 'sub/../good.bmp' is the same file as the picture 'good.bmp'; "
                       "nothing was written",
                       false,
                       true};
     }},
#ifndef _WIN32
    {"MasksSymbolicLink",
     [](const TempFolder& f) {
       // The target is relative to the link's own folder. The link may dangle for a moment:
       // GoodBmp creates the picture in the next statement.
       fs::create_symlink("good.bmp", f / "link.bmp");
       return Scenario{{"masks", Q(GoodBmp(f)), "-o", Q(f / "link.bmp")},
                       "the output " + Quote(f / "link.bmp") + " is the same file as the picture " +
                           Quote(f / "good.bmp") + "; nothing was written"};
     }},
#endif
    {"MasksHardLink",
     [](const TempFolder& f) {
       // Resolving paths cannot reveal this one, since both names are equally real; the files
       // themselves have to be compared. GoodBmp runs first as an argument, because a hard link
       // needs an existing file.
       fs::create_hard_link(GoodBmp(f), f / "hard.bmp");
       return Scenario{{"masks", "good.bmp", "-o", "hard.bmp"},
                       "the output 'hard.bmp' is the same file as the picture 'good.bmp'; nothing "
                       "was written",
                       false,
                       true};
     }},
    {"Rgb565SameName",
     [](const TempFolder& f) {
       return Scenario{{"rgb565", Q(GoodBmp(f)), "-o", Q(f / "." / "good.bmp")},
                       "the output " + Quote(f / "." / "good.bmp") +
                           " is the same file as the picture " + Quote(f / "good.bmp") +
                           "; nothing was written"};
     }},
    {"Rgb565CompanionIsThePicture",
     [](const TempFolder& f) {
       // The picture takes the name that the companion of out.c will get, so the output itself is
       // harmless and the clash lies in a file the command line never names as an output.
       fs::rename(GoodBmp(f), f / "out.c_2");
       return Scenario{{"rgb565", "out.c_2", "-o", "out.c", "--declare", "area"},
                       "the companion file 'out.c_2' is the same file as the picture 'out.c_2'; "
                       "nothing was written",
                       false,
                       true};
     }},
    {"ShowOutputIsTheText",
     [](const TempFolder& f) {
       // For show the input is a text, and the message says "the text" where the others say "the
       // picture".
       WriteFile(f / "text.png", "{\n}\n");
       return Scenario{{"show", "text.png", "-o", "./text.png"},
                       "the output './text.png' is the same file as the text 'text.png'; nothing "
                       "was written",
                       false,
                       true};
     }},
};

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique
// within its instantiation.
std::string CaseName(const testing::TestParamInfo<FailureCase>& info) { return info.param.name; }

// The prefixes keep the groups apart, so a name such as MissingPicture can occur in both the masks
// and the rgb565 cases.
INSTANTIATE_TEST_SUITE_P(Masks, Failure, testing::ValuesIn(kMasksFailures), CaseName);
INSTANTIATE_TEST_SUITE_P(Rgb565, Failure, testing::ValuesIn(kRgb565Failures), CaseName);
INSTANTIATE_TEST_SUITE_P(OutputIsAnInput, Failure, testing::ValuesIn(kOutputOverInput), CaseName);
// The cases are built when the tests are registered, but their files appear only when each setUp
// runs.
INSTANTIATE_TEST_SUITE_P(CompanionBlocked, Failure, testing::ValuesIn(CompanionBlockedCases()),
                         CaseName);

}  // namespace

// --verbose lets the decoder's own words through, ahead of the program's one line.
TEST(Verbose, LetsTheDecodersMessagesThrough) {
  TempFolder folder;
  const ProgramRun run = RunDisplaytools({"masks", Q(TruncatedPng(folder)), "--verbose"});
  EXPECT_EQ(run.exitCode, 1);
  // The newline in front requires at least one line before the program's own. The Failure tests,
  // run without --verbose, demand that line alone.
  EXPECT_TRUE(run.err.ends_with("\n" + FailureLine("Bitmap image is not valid."))) << run.err;
  EXPECT_NE(run.err.find("libpng"), std::string::npos) << run.err;
}
