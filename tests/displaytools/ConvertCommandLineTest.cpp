// convert's command line: usage errors with status 2 that leave an earlier output as it
// was, the names a header takes, --check in every output form, several pictures, the
// presets' list, and a header that compilers take.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ConvertSupport.h"
#include "HostCompiler.h"
#include "Pictures.h"
#include "RunDisplaytools.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A row of the usage-error table. The paths in its arguments are placeholder words, because the
// temporary folder they point into exists only once the test body runs.
struct UsageCase {
  std::string name;
  // "OUT" stands for an existing output file, "PIC" for a picture, "ICONS" for a picture
  // named icons.bmp
  QStringList arguments;
  // Each of these has to occur somewhere in the first line of standard error; their order among
  // themselves is not checked.
  std::vector<std::string> mentions;  // what the error line names
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of UsageCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class ConvertUsage : public testing::TestWithParam<UsageCase> {};

// Runs a command line that has to be refused and checks four things: status 2, a silent standard
// output, an error line followed by the help hint, and a folder that looks as it did before the
// run.
TEST_P(ConvertUsage, IsStatusTwoWithOneLineAndTheEarlierOutputKept) {
  TempFolder folder;
  // The file starts with known text, so that a run which opens its output before it has checked
  // its arguments shows up in the snapshot.
  WriteFile(folder / "out.c", "an earlier output");
  fs::copy_file(SampleGlyph(), folder / "icons.bmp");
  QStringList arguments = GetParam().arguments;
  // replaceInStrings works on substrings and minds case, so the upper-case placeholders leave
  // options such as --format alone. None of the three words holds another, and a new one has to
  // keep to that.
  arguments.replaceInStrings("OUT", Q(folder / "out.c"));
  arguments.replaceInStrings("PIC", Q(SampleGlyph()));
  arguments.replaceInStrings("ICONS", Q(folder / "icons.bmp"));
  // Taken once all the files are in place, so a difference at the end can only come from the run
  // itself.
  const auto before = Snapshot(folder.Path());

  const ProgramRun run = RunDisplaytools(arguments);
  EXPECT_FALSE(run.crashed);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  // Without a newline find gives npos, and substr then takes the whole text. The mentions are
  // looked for in this line alone, so a word that occurs only in the hint after it does not count.
  const std::string line = run.err.substr(0, run.err.find('\n'));
  EXPECT_TRUE(line.starts_with("displaytools: ")) << run.err;
  for (const std::string& mention : GetParam().mentions) {
    EXPECT_NE(line.find(mention), std::string::npos) << mention << " in " << line;
  }
  EXPECT_TRUE(run.err.ends_with("Try 'displaytools --help' for more.\n")) << run.err;
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

// GoogleTest takes only letters, digits and underscores here and wants the names unique within the
// suite, so each case's name has to be written that way.
std::string CaseName(const testing::TestParamInfo<UsageCase>& info) { return info.param.name; }

// The empty first argument leaves the test names without a prefix. In the show cases OUT is the
// file to read; it holds no array, yet a usage error is expected, so the arguments have to be
// judged before the content matters. ByteOrderForMono gives no --format, and its message thereby
// pins mono as the default. AnOptionWithoutItsValue puts --format last, so that nothing is left
// for it to take as its value.
INSTANTIATE_TEST_SUITE_P(
    , ConvertUsage,
    testing::Values(
        UsageCase{
            "UnknownFormat", {"convert", "PIC", "--format", "rgb999", "-o", "OUT"}, {"rgb999"}},
        UsageCase{"PagesForRgb565",
                  {"convert", "PIC", "--format", "rgb565", "--layout", "pages", "-o", "OUT"},
                  {"pages", "rgb565"}},
        UsageCase{"SizeZero", {"convert", "PIC", "--size", "0x16", "-o", "OUT"}, {"0x16"}},
        UsageCase{"SizePastTheMemoryLimit",
                  {"convert", "PIC", "--size", "100000x100000", "-o", "OUT"},
                  {"100000x100000"}},
        UsageCase{"InvertForRgb565",
                  {"convert", "PIC", "--format", "rgb565", "--invert", "-o", "OUT"},
                  {"--invert does not apply to --format rgb565."}},
        UsageCase{"ByteOrderForMono",
                  {"convert", "PIC", "--byte-order", "big", "-o", "OUT"},
                  {"--byte-order does not apply to --format mono."}},
        UsageCase{"CrlfWithBinary",
                  {"convert", "PIC", "--binary", "--crlf", "-o", "OUT"},
                  {"--crlf does not apply to --binary."}},
        UsageCase{"ShowThresholdForAnAlphaFormat",
                  {"show", "OUT", "--format", "a4", "--threshold", "9", "-o", "shown.png"},
                  {"--threshold does not apply to --format a4."}},
        UsageCase{"AFormatAfterTheMaskcraftPreset",
                  {"convert", "PIC", "--preset", "maskcraft", "--format", "rgb565", "-o", "OUT"},
                  {"--format", "maskcraft"}},
        UsageCase{"AnOptionWithoutItsValue",
                  {"convert", "PIC", "-o", "OUT", "--format"},
                  {"Missing value after '--format'."}},
        UsageCase{"NoPicture", {"convert", "-o", "OUT"}, {"No PICTURE given."}},
        UsageCase{"DeclareAKeyword",
                  {"convert", "PIC", "--declare", "int", "-o", "OUT"},
                  {"--declare cannot take 'int': it is a keyword of C or C++."}},
        UsageCase{"DeclareForTwoPictures",
                  {"convert", "PIC", "ICONS", "--declare", "glyph", "-o", "OUT"},
                  {"--declare takes one PICTURE a call"}},
        UsageCase{"FramesForTwoPictures",
                  {"convert", "PIC", "ICONS", "--frames", "all", "-o", "OUT"},
                  {"--frames takes one PICTURE a call"}},
        UsageCase{"FramesFromZero",
                  {"convert", "PIC", "--frames", "0-2", "-o", "OUT"},
                  {"--frames wants all, a frame N or frames A-B, counted from 1, not '0-2'."}},
        UsageCase{"ShowFramesOfConvert",
                  {"show", "OUT", "--format", "mono", "--frames", "2", "-o", "shown.png"},
                  {"--frames is convert's"}},
        UsageCase{"ShowAFrameWithoutFormat",
                  {"show", "OUT", "--frame", "2", "-o", "shown.png"},
                  {"--frame N draws a frame of convert's header"}},
        UsageCase{"HeaderNotAnIdentifier",
                  {"convert", "PIC", "--header", "9lives", "-o", "OUT"},
                  {"--header wants a C identifier, not '9lives'."}},
        UsageCase{"CheckAndOutput",
                  {"convert", "PIC", "--check", "OUT", "-o", "OUT"},
                  {"--check writes nothing: leave out -o."}},
        UsageCase{"ShowRawBytesWithoutSize",
                  {"show", "OUT", "--format", "mono", "--binary", "-o", "shown.png"},
                  {"show reads --binary bytes only with --size WxH."}},
        UsageCase{"ShowALayoutWithoutFormat",
                  {"show", "OUT", "--layout", "pages", "-o", "shown.png"},
                  {"show reads --layout only with --format or --preset."}}),
    CaseName);

// What convert writes to standard output with these arguments.
std::string Written(const QStringList& arguments) {
  // Without -o the result goes to standard output, from where the tests compare it or save it
  // under a name of their own.
  const ProgramRun run = RunDisplaytools(QStringList{"convert"} + arguments);
  // An EXPECT and not an ASSERT, since GoogleTest's ASSERT macros return without a value and so
  // compile only in functions returning void. The caller goes on with whatever was written.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Even a warning beside a successful run counts as a failure.
  EXPECT_EQ(run.err, "");
  return run.out;
}

// Several pictures: each text after a comment line that names the picture as given,
// raw bytes one after another.
TEST(ConvertSeveral, TextsFollowTheirNamesAndBytesFollowEachOther) {
  const QString glyph = Q(SampleGlyph());
  const QString picture = Q(SamplePicture());
  // A fixed size makes both pictures the same number of pixels, 200, whatever their files hold.
  const QStringList options = {"--format", "rgb565", "--size", "20x10"};
  // One made-by line opens the whole; each block is the picture's text without its own.
  const auto body = [](const std::string& text) { return text.substr(text.find('\n') + 1); };
  // One call with both pictures, to be compared with what separate calls give for each.
  const std::string both = Written(QStringList{glyph, picture} + options);
  EXPECT_TRUE(both.starts_with("/* Made by displaytools ")) << both.substr(0, 200);
  // The expected text is put together from two single runs, each stripped of its first line and
  // set under a comment with the path exactly as it was passed. The order is that of the
  // arguments.
  EXPECT_EQ(body(both), "// " + glyph.toStdString() + "\n" +
                            body(Written(QStringList{glyph} + options)) + "// " +
                            picture.toStdString() + "\n" +
                            body(Written(QStringList{picture} + options)));
  // Raw bytes have no place for a name, so here the joined output has to equal the two single
  // outputs with nothing between them.
  const QStringList binary = options + QStringList{"--binary"};
  EXPECT_EQ(Written(QStringList{glyph, picture} + binary),
            Written(QStringList{glyph} + binary) + Written(QStringList{picture} + binary));
  // 20 x 10 pixels of two bytes make 400. This also keeps the comparison above from passing on
  // empty outputs.
  EXPECT_EQ(Written(QStringList{glyph} + binary).size(), 20u * 10u * 2u);
}

// A row of the --check table. The same options serve twice, first to make the file and then to
// check it, so the only difference between the two is what the change function does.
struct CheckCase {
  std::string name;
  QStringList options;
  std::function<std::string(const std::string&)> change;  // the file checked, from the output
  std::string where;  // the failure line's end; empty: the check passes
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class ConvertCheck : public testing::TestWithParam<CheckCase> {};

// Makes a file with convert, passes it through the case's change and runs --check on it with the
// same options. An unchanged file gives status 0 and silence, a changed one status 1 and a line
// that tells where the difference is.
TEST_P(ConvertCheck, TellsTheFirstDifferenceAndWritesNothing) {
  TempFolder folder;
  QStringList options = GetParam().options;
  options.replaceInStrings("PIC", Q(SampleGlyph()));
  options.replaceInStrings("SUN", Q(SamplePicture()));
  // Written where it is checked, as a committed file is: its made-by line names the
  // pictures as seen from there.
  const ProgramRun made =
      RunDisplaytools(QStringList{"convert", "-o", Q(folder / "checked")} + options);
  // An ASSERT, because without the file there is nothing to change or check.
  ASSERT_EQ(made.exitCode, 0) << made.err;
  // The file is read in full before WriteFile is called, as arguments are evaluated first, so it
  // can be replaced in place.
  WriteFile(folder / "checked", GetParam().change(ReadFile(folder / "checked")));
  // The snapshot holds the file as changed, so a --check that put the file right would be caught
  // too.
  const auto before = Snapshot(folder.Path());

  const ProgramRun run =
      RunDisplaytools(QStringList{"convert", "--check", Q(folder / "checked")} + options);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Snapshot(folder.Path()), before);
  if (GetParam().where.empty()) {
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
  } else {
    // Status 1 stands for a file that differs, apart from status 2, which the usage errors above
    // give.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.err.starts_with("displaytools: '" + PathText(folder / "checked") + "' is not what "))
        << run.err;
    EXPECT_TRUE(run.err.ends_with(GetParam().where + "\n")) << run.err;
  }
}

// Leaves the file as convert wrote it, for the cases that have to pass.
std::string Same(const std::string& text) { return text; }
// The character at column 3 of the second line made another.
std::string SecondLineChanged(const std::string& text) {
  std::string changed = text;
  // With the newline at index n the second line starts at n + 1, so n + 3 is its third byte, the
  // place the expected message names. In a line that starts 0xFFFF this is the first hex digit.
  // The at call throws if the text is too short.
  char& c = changed.at(changed.find('\n') + 3);
  // An F becomes an E and anything else an F, so the result differs from the original whatever
  // stood there.
  c = c == 'F' ? 'E' : 'F';
  return changed;
}
// Index 4 is the fifth byte counted from 1. Flipping its lowest bit is sure to change it, 0x0F to
// 0x0E for example, and keeps the length the same.
std::string FifthByteChanged(const std::string& bytes) {
  std::string changed = bytes;
  changed.at(4) = static_cast<char>(changed.at(4) ^ 0x01);
  return changed;
}
// A file cut short by one byte has its first difference at its end, which with several pictures
// lies in the block of the last one.
std::string LastByteGone(const std::string& text) { return text.substr(0, text.size() - 1); }

// A case whose last string is empty has to pass. Text is located by line and byte, raw bytes by
// byte alone, and a file of several pictures by the picture's block; that is why
// SecondPictureChanged cuts the end, where SamplePicture's block stands.
INSTANTIATE_TEST_SUITE_P(
    , ConvertCheck,
    testing::Values(CheckCase{"TextUpToDate", {"PIC", "--format", "rgb565"}, Same, ""},
                    CheckCase{"TextChanged",
                              {"PIC", "--format", "rgb565"},
                              SecondLineChanged,
                              "the first difference is at the 3rd byte of the 2nd line"},
                    CheckCase{"BytesUpToDate", {"PIC", "--format", "mono", "--binary"}, Same, ""},
                    CheckCase{"BytesChanged",
                              {"PIC", "--preset", "ssd1306", "--binary"},
                              FifthByteChanged,
                              "the first difference is at the 5th byte"},
                    CheckCase{"HeaderUpToDate", {"PIC", "SUN", "--header", "icons"}, Same, ""},
                    CheckCase{
                        "AlphaUpToDate", {"PIC", "--format", "a4", "--declare", "p"}, Same, ""},
                    CheckCase{"BgrChanged",
                              {"PIC", "--format", "rgb565", "--channel-order", "bgr"},
                              SecondLineChanged,
                              "the first difference is at the 3rd byte of the 2nd line"},
                    CheckCase{"SecondPictureChanged",
                              {"PIC", "SUN", "--format", "grey4", "--size", "8x8"},
                              LastByteGone,
                              "in the block of '" + SamplePicture() + "'"}),
    [](const testing::TestParamInfo<CheckCase>& test) { return test.param.name; });

TEST(ConvertPresets, AreListedWithTheirOptions) {
  const ProgramRun run = RunDisplaytools({"convert", "--list-presets"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // The newline in each string pins the end of the name, so a longer name that merely starts the
  // same does not match.
  for (const char* preset : {"maskcraft\n", "panelcast\n", "ssd1306\n", "xbm\n", "rgb565-spi\n",
                             "rgb888\n", "epd-bwr\n", "epd-bwy\n", "acep7\n"}) {
    EXPECT_NE(AsLines(run.out).find(preset), std::string::npos) << preset << " in\n" << run.out;
  }
  // One option stands in for the rest: a list of bare names would pass the loop but fail here.
  EXPECT_NE(run.out.find("--layout pages"), std::string::npos) << run.out;
}

// The parameter is a host compiler with its flags, so the same header is built once as C and once
// as C++.
class ConvertHeader : public testing::TestWithParam<Compiler> {};

// One header of three pictures, and of copies under names that clash, are keywords, begin
// with a digit, hold a letter past ASCII or stand in another folder, compiles as C99 and
// C++17 with warnings as errors in one run, and its table names each picture with the
// size Qt's readers give it.
TEST_P(ConvertHeader, CompilesAndItsTableHoldsEachPicture) {
#ifdef _WIN32
  GTEST_SKIP() << "the host compilers are the build machine's";
#endif
  // An empty result means the compiler was not found. The case is then skipped and not failed, so
  // the suite also runs on a machine that has only one of the two.
  if (FindCompiler(GetParam()).isEmpty()) {
    GTEST_SKIP() << GetParam().program.toStdString() << " is not installed";
  }
  TempFolder folder;
  // The hyphen cannot stand in a C name, so the table is expected to call this picture small_icon.
  const std::string small = Save(folder, "small-icon.png", Pattern(20, 12));
  QStringList pictures = {Q(SampleGlyph()), Q(SamplePicture()), Q(small)};
  // The C name expected for each copy, and its path. The names depend on the order: a-b.bmp comes
  // first and takes a_b, so a_b.bmp gets a_b_2, and the glyph in the other folder gets a number
  // because the first picture already has its name. The two UTF-8 bytes of the last letter of caf
  // become a single underscore.
  const std::vector<std::pair<std::string, fs::path>> copies{
      {"a_b", folder / "a-b.bmp"},
      {"a_b_2", folder / "a_b.bmp"},
      {"int_", folder / "int.bmp"},
      {"image_1st", folder / "1st.bmp"},
      {"caf_", folder / "caf\xC3\xA9.bmp"},
      {"sample_glyph_2", folder / "sub" / "sample-glyph.bmp"}};
  // copy_file does not create folders, so this has to come before the loop.
  fs::create_directories(folder / "sub");
  for (const auto& [name, path] : copies) {
    fs::copy_file(SampleGlyph(), path);
    pictures << Q(path);
  }
  WriteFile(folder / "icons.h",
            Written(pictures + QStringList{"--header", "icons", "--format", "rgb565"}));
  // The program prints a line for each table entry in table order. The casts to int make the
  // arguments fit %d whatever integer type the fields have.
  WriteFile(
      folder / "main.c",
      "#include <stdint.h>\n"
      "#include <stdio.h>\n"
      "#include \"icons.h\"\n"
      "#include \"icons.h\"\n"  // the include guard holds
      "int main(void) {\n"
      "  int i;\n"
      "  for (i = 0; i < icons_COUNT; ++i)\n"
      "    printf(\"%s %dx%d\\n\", icons[i].name, (int)icons[i].width, (int)icons[i].height);\n"
      "  return 0;\n"
      "}\n");
  std::string error;
  const std::optional<std::string> table = BuildAndRun(GetParam(), folder, {"main.c"}, error);
  ASSERT_TRUE(table) << error;
  std::string expected;
  // The same order as the pictures on the command line, the three originals and then the copies;
  // the comparison below depends on it.
  std::vector<std::pair<std::string, std::string>> named{
      {"sample_glyph", SampleGlyph()}, {"sun_flower", SamplePicture()}, {"small_icon", small}};
  for (const auto& [name, path] : copies) named.emplace_back(name, PathText(path));
  for (const auto& [name, path] : named) {
    // The size is read from the file afresh and not taken from convert's output, so the two are
    // independent.
    const QImage image(QString::fromStdString(path));
    expected.append(name).append(" ").append(std::to_string(image.width())).append("x");
    expected.append(std::to_string(image.height())).append("\n");
  }
  EXPECT_EQ(*table, expected);
}

// Kept apart from ConvertHeader so that the split into two files is a suite of its own, with the
// same parameter type.
class ConvertSource : public testing::TestWithParam<Compiler> {};

// A declaration split into a header of extern declarations and a source file of the
// definitions, placed as firmware places them, compiles into one program with the header
// included twice; with --array-type u8 a big-endian RGB565 array holds the bytes of the
// memory on any processor: red is F8 00.
TEST_P(ConvertSource, SplitsDeclarationsFromDefinitionsThatCompileTogether) {
#ifdef _WIN32
  GTEST_SKIP() << "the host compilers are the build machine's";
#endif
  if (FindCompiler(GetParam()).isEmpty()) {
    GTEST_SKIP() << GetParam().program.toStdString() << " is not installed";
  }
  TempFolder folder;
  // Two pixels of pure red. In RGB565 red fills the top five bits, 0xF800, which big-endian is F8
  // 00; two pixels make the four bytes of px[4].
  QImage red(2, 1, QImage::Format_RGB32);
  red.fill(qRgb(255, 0, 0));
  const std::string picture = Save(folder, "red.png", red);
  const ProgramRun run = RunDisplaytools({"convert",      Q(picture),
                                          "--format",     "rgb565",
                                          "--byte-order", "big",
                                          "--array-type", "u8",
                                          "--attribute",  "__attribute__((used))",
                                          "--section",    ".rodata.px",
                                          "--align",      "4",
                                          "--declare",    "px",
                                          "-o",           Q(folder / "px.h"),
                                          "--source",     Q(folder / "px.c")});
  // Both files are read below, so a failed run stops the test here.
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string header = ReadFile(folder / "px.h");
  EXPECT_NE(header.find("extern const uint8_t px[4];\n"), std::string::npos) << header;
  // The source file has to include its header ahead of the definition: in C++ a const at namespace
  // scope is local to its file unless an extern declaration came first, and main.c could not link
  // to px.
  EXPECT_NE(ReadFile(folder / "px.c")
                .find("#include \"px.h\"\n\nconst uint8_t px[4] __attribute__((used)) "
                      "__attribute__((section(\".rodata.px\"))) __attribute__((aligned(4))) = {\n"
                      "  0xF8, 0x00, 0xF8, 0x00,\n};\n"),
            std::string::npos);
  WriteFile(folder / "main.c",
            "#include <stdio.h>\n"
            "#include \"px.h\"\n"
            "#include \"px.h\"\n"
            "int main(void) {\n"
            "  printf(\"%d %d %02X %02X\\n\", px_WIDTH, px_HEIGHT, px[0], px[1]);\n"
            "  return 0;\n"
            "}\n");
  std::string error;
  // Both files are compiled and linked. BuildAndRun gives an optional, and an empty one equals no
  // string, so a failed build fails here as well and prints its error.
  EXPECT_EQ(BuildAndRun(GetParam(), folder, {"main.c", "px.c"}, error), "2 1 F8 00\n") << error;
}

// The -x flag sets the language whatever the file's ending, so g++ compiles the .c files as C++17.
// Both compilers know the __attribute__ syntax the test asks for.
INSTANTIATE_TEST_SUITE_P(, ConvertSource,
                         testing::Values(Compiler{"GccC99", "gcc", {"-x", "c", "-std=c99"}},
                                         Compiler{"GppCpp17", "g++", {"-x", "c++", "-std=c++17"}}),
                         [](const testing::TestParamInfo<Compiler>& test) {
                           return test.param.name;
                         });

// The same two compilers as for ConvertSource, so the table header has to be valid in both
// languages.
INSTANTIATE_TEST_SUITE_P(, ConvertHeader,
                         testing::Values(Compiler{"GccC99", "gcc", {"-x", "c", "-std=c99"}},
                                         Compiler{"GppCpp17", "g++", {"-x", "c++", "-std=c++17"}}),
                         [](const testing::TestParamInfo<Compiler>& test) {
                           return test.param.name;
                         });

}  // namespace
