#include "CommandLine.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "ArgumentParser.h"
#include "CommandOutput.h"
#include "Declaration.h"
#include "DecoderCommand.h"
#include "Depfile.h"
#include "EngineOptions.h"
#include "FontOptionHelp.h"
#include "InputFile.h"
#include "common/PathText.h"
#include "convert_options/ConvertOptions.h"
#include "font/CodePoints.h"
#include "font/FontOptions.h"
#include "formats/DeclaredName.h"
#include "formats/FormatText.h"
#include "rgb565/DefaultBackground.h"
#include "words/CommandLineWords.h"
#include "words/ConvertOptionWords.h"

namespace {

using Option = ArgumentParser::Option;

// Help and messages name the program so, whatever path or link started it.
constexpr std::string_view kProgram = "displaytools";

constexpr std::string_view kMasks = "masks";
constexpr std::string_view kRgb565 = "rgb565";
constexpr std::string_view kShow = "show";
constexpr std::string_view kConvert = "convert";
constexpr std::string_view kFont = "font";
constexpr std::string_view kCheckCommand = "check";
constexpr std::string_view kDecoder = "decoder";

constexpr Option kHelp{"h", "help", "Shows this help."};
constexpr Option kVersion{"v", "version", "Shows the version."};
constexpr Option kMasksOutput{
    "o", "output",
    "Writes to OUTPUT instead of standard output (\"-\"). OUTPUT is replaced only once "
    "the text is complete: on any failure an earlier file stays as it was.",
    "OUTPUT"};
constexpr Option kRgb565Output{
    "o", "output",
    "The file to write, needed. It is replaced only once complete: on any failure an "
    "earlier file stays as it was. \"-\" writes to standard output, without companion.",
    "OUTPUT"};
constexpr Option kCrlf{"", "crlf", "Ends every line with CR LF instead of LF."};
constexpr Option kBackground{
    "", "background",
    "The area's colour where the picture does not reach, as six hexadecimal digits of red, "
    "green and blue. Default: on Windows the system's colour for the face of buttons "
    "(GetSysColor(COLOR_BTNFACE)), elsewhere F0F0F0, Windows' standard face; panelcast's "
    "area shows the same.",
    "RRGGBB"};
constexpr Option kNoCompanion{"", "no-companion",
                              "Does not create the empty companion file OUTPUT_2."};
constexpr Option kDeclare{
    "", "declare",
    "Writes the text as a C declaration of the array NAME in a text that compiles as it is "
    "and when included twice (an include guard NAME_H, #include <stdint.h>). NAME is a C "
    "identifier that no keyword, standard type or macro of C or C++ takes, and none they "
    "reserve.",
    "NAME"};
constexpr Option kCheck{
    "", "check",
    "Writes nothing: compares FILE with what the command would write, and fails with the "
    "place of the first difference. The companion file is not part of it.",
    "FILE"};
constexpr Option kShowOutput{"o", "output", "The picture file to write, needed.", "PICTURE"};
constexpr Option kScale{"", "scale",
                        "Draws each pixel as N x N pixels, without smoothing; "
                        "1 to 64, default 1.",
                        "N"};
constexpr Option kShowFrame{"", "frame",
                            "With --format or --preset, of a header that convert --frames "
                            "wrote: draws frame N alone, counted from 1. Without it every "
                            "frame is drawn, each under its name.",
                            "N"};
constexpr Option kShowText{
    "", "text",
    "Draws STRING (UTF-8; a line feed starts a new line) in the font that TEXT, an output of "
    "font, holds. Without it such a TEXT is drawn as its glyph sheet.",
    "STRING"};
constexpr Option kShowColours{
    "", "colours",
    "Draws an output of 1 bit a pixel in the panel's own colours: each set bit ON, each "
    "clear one OFF, both RRGGBB, e.g. FFFFFF,000000 for a white OLED. Default: set black on "
    "white.",
    "ON,OFF"};
constexpr Option kConvertCheck{
    "", "check",
    "Writes nothing: compares FILE with what the command would write, and fails with the "
    "place of the first difference.",
    "FILE"};
constexpr Option kDepfile{
    "", "depfile",
    "Writes FILE too, once OUTPUT is written: a Make-style rule naming OUTPUT and every file "
    "the command read, for make, Ninja and CMake's DEPFILE. A space is written as \"\\ \", "
    "# as \"\\#\", $ as \"$$\".",
    "FILE"};
constexpr Option kInfo{"", "info",
                       "Tells what the font holds (family, style, faces, sizes, glyphs, the "
                       "characters it maps, its copyright and licence) instead of its glyphs."};
constexpr Option kSource{
    "", "source",
    "With --declare or --header: writes the arrays' definitions into FILE (a C source file, "
    "which includes OUTPUT) and their extern declarations into OUTPUT, so that the data "
    "stands once in the firmware, however many files include the header.",
    "FILE"};
constexpr Option kUpdate{"", "update",
                         "Writes each stale FILE anew, as its first line makes it, through the "
                         "same safe writer as the commands; a current file stays as it is."};
constexpr Option kListPresets{"", "list-presets",
                              "Shows every --preset with the options it stands for."};
constexpr Option kVerbose{
    "", "verbose",
    "Lets the picture libraries' own messages (libpng's and libjpeg's complaints) through "
    "to standard error; without it a failure prints one line."};

constexpr std::string_view kGeneralDescription =
    "Turns pictures into the C initializer text of the maskcraft and panelcast\n"
    "windows, byte for byte, for firmware builds and scripts.\n"
    "\n"
    "Commands:\n"
    "  masks PICTURE... [-o OUTPUT] [--crlf] [--declare NAME] [--check FILE] [--verbose]\n"
    "      the 32 row masks of the top-left 32 x 32 pixels of each picture\n"
    "  rgb565 PICTURE -o OUTPUT [--background RRGGBB] [--no-companion] [--declare NAME]\n"
    "         [--verbose]\n"
    "  rgb565 PICTURE --check FILE [--background RRGGBB] [--declare NAME] [--verbose]\n"
    "      the RGB565 values of a 132 x 176 display area showing the picture\n"
    "  convert PICTURE... [-o OUTPUT] [--format FORMAT] [--layout LAYOUT] [--size WxH]\n"
    "          [--preset NAME] [--binary] [--declare NAME | --header NAME]\n"
    "          [--depfile FILE] [...]\n"
    "  convert PICTURE... --check FILE [options]\n"
    "  convert --list-presets\n"
    "      each picture's area in any display's pixel format and layout\n"
    "  font FONT [-o OUTPUT] [--size SIZE] [--chars TEXT] [--format FORMAT]\n"
    "       [--preset gfx|u8g2|vlw] [--declare NAME | --header NAME] [--depfile FILE]\n"
    "       [...]\n"
    "  font FONT --info\n"
    "      the glyphs of a TrueType, OpenType, WOFF, BDF or PCF font, for a display\n"
    "  check FILE... [--update]\n"
    "      whether texts of convert and font are what their first lines make\n"
    "  show TEXT|- -o PICTURE [--scale N] [--format FORMAT [options] [--size WxH]]\n"
    "  show FONT_OUTPUT -o PICTURE [--text STRING] [--scale N]\n"
    "      the picture that a text of masks or rgb565, or of convert, encodes, or a\n"
    "      string drawn in the font that font wrote\n"
    "  decoder NAME [-o OUTPUT]\n"
    "      a C99 decoder of compressed arrays, for a firmware\n"
    "\n"
    "A PICTURE of - is read from standard input, whole, before anything is written.\n"
    "'displaytools COMMAND --help' tells more about a command.\n"
    "Exit status: 0 done; 1 failed, with one line \"displaytools: ...\" on standard\n"
    "error; 2 a wrong command line.";

constexpr std::string_view kMasksDescription =
    "Writes the 34 lines that maskcraft's text box shows for each PICTURE: \"{\", one\n"
    "line \"0xXXXXXXXX, //<row drawn in 0 and 1>\" for each of the top 32 pixel rows,\n"
    "and \"}\". Every pixel that is not pure white is a set bit, and so is every\n"
    "position beyond a picture smaller than 32 x 32.\n"
    "\n"
    "With one PICTURE the output is exactly these 34 lines, ready to follow\n"
    "\"static const uint32_t glyph[32] =\" in a C file. With several, each block\n"
    "follows a comment line \"// PICTURE\" that names its input as given.\n"
    "\n"
    "BMP files are read by the BMP reader that both windows share, PBM, PGM and PPM\n"
    "files by the program's own reader, PNG, JPEG, GIF and WebP files by libpng,\n"
    "libjpeg-turbo, giflib and libwebp. Every PICTURE is read before OUTPUT is\n"
    "opened: when one cannot be read, nothing is written.";

constexpr std::string_view kShowDescription =
    "Draws the picture that TEXT encodes into PICTURE (.png, .bmp or .ppm).\n"
    "TEXT is what masks or rgb565 wrote, plain or declared, or maskcraft's box or\n"
    "panelcast's \"Create\" gave, its lines indented or not; the content tells which.\n"
    "\"-\" reads TEXT from standard input. Row masks are drawn black on white, a set bit\n"
    "black; several blocks stand side by side, the first at the left. An RGB565 stream\n"
    "is drawn as its 132 x 176 area, each channel widened to 8 bits. Lines may end in\n"
    "LF, CR LF or CR. The values decide: a row whose drawing says otherwise gets one\n"
    "warning line. A text that is neither is refused, naming the line, and nothing\n"
    "is written.\n"
    "\n"
    "With --format or --preset, TEXT is what convert wrote with the same options: plain\n"
    "C text, a declaration, a header, an XBM file, or with --binary the raw bytes. The\n"
    "size comes from --size, or from the text's NAME_WIDTH and NAME_HEIGHT (an XBM\n"
    "file's _width and _height). Each value is drawn as the display shows it: mono set\n"
    "black, grey levels and colour channels widened to 8 bits. A header's arrays stand\n"
    "one below another, each under its name, on the --background colour; of a header of\n"
    "convert --frames, --frame N draws frame N alone. A compressed array (--compress)\n"
    "is decoded by the decoders that firmware compiles, by the scheme its text names;\n"
    "--binary bytes take --compress SCHEME again. A damaged one is refused with why.\n"
    "\n"
    "TEXT may also be what font wrote: the glyph set's C text or header, its bytes\n"
    "(--binary) or a GFXfont text (--preset gfx), which tells its own layout. --text\n"
    "STRING draws STRING by the output's own advances, offsets and kerning pairs: the\n"
    "pen starts at x = 0 on a baseline ascent below the top, and a line feed starts\n"
    "the next line a line height lower. Ink is black on white, grey levels shades of\n"
    "grey. The picture is as wide as the pen's travel, and wider where ink reaches\n"
    "past it: nothing is cut. A character the output lacks is refused. Without\n"
    "--text a font output is drawn as its glyph sheet, 16 glyphs a line.";

constexpr std::string_view kConvertDescription =
    "Writes each PICTURE's area in a display's format: the picture (turned by --rotate,\n"
    "then --flip) drawn over the background of a WxH area, unscaled at its top-left\n"
    "corner or scaled by --resize and placed by --anchor, each pixel of the area\n"
    "encoded by --format and laid out by --layout, --bit-order and --byte-order. The\n"
    "output is C text (0x.. values, 16 a line), a declaration (--declare), one header\n"
    "for every PICTURE (--header) or the raw bytes (--binary). The options apply in the\n"
    "order given, so that options after --preset override it.\n"
    "\n"
    "Several PICTUREs without --header give each picture's text after a comment line\n"
    "\"// PICTURE\", one after another; with --binary their bytes one after another, with\n"
    "nothing between. Every PICTURE is read before OUTPUT is opened: when one cannot be\n"
    "read, nothing is written. docs/formats.md draws where each pixel's bits go.";

constexpr std::string_view kFontDescription =
    "Writes the glyphs of the characters asked for (printable ASCII unless --chars,\n"
    "--range or --chars-file say otherwise), drawn by FreeType at --size: each glyph's\n"
    "bitmap in --format, laid out by --layout and --bit-order, in one array, with a\n"
    "table of the glyphs (code point, width, height, offsets from the pen, advance,\n"
    "offset of the bitmap) and the font's ascent, descent and line height. The output\n"
    "is C text declaring NAME_glyphs and its kin (--declare, or --header with an\n"
    "include guard), the glyph set's bytes (--binary), or a preset's font structure.\n"
    "Every C output opens with the font's copyright and licence.\n"
    "\n"
    "FONT is a TrueType, OpenType (CFF) or collection, WOFF, WOFF2, BDF, PCF (also\n"
    "gzipped) or OTB file, or - for standard input; a bitmap font's glyphs are its\n"
    "own, never scaled. docs/fonts.md draws the glyph set bit by bit.";

constexpr std::string_view kRgb565Description =
    "Writes what panelcast's \"Create\" writes after \"LoadBMP\" of PICTURE: the picture\n"
    "unscaled at the top-left corner of a 132 x 176 area, each pixel of the area as\n"
    "\"0xHHHH,\" column after column, fifteen values to a line ended by a carriage\n"
    "return alone, \" Trennzeichen \" after the 11616th value; and, like panelcast, the\n"
    "empty companion file OUTPUT_2 beside OUTPUT.\n"
    "\n"
    "BMP files are read by the BMP reader that both windows share, PBM, PGM and PPM\n"
    "files by the program's own reader, PNG, JPEG, GIF and WebP files by libpng,\n"
    "libjpeg-turbo, giflib and libwebp.";

std::string VersionText() {
  return std::string(kProgram) + " " DISPLAYTOOLS_VERSION
                                 "\n"
                                 "Copyright (c) 2026 the displaytools maintainers\n"
                                 "Released under the MIT licence, without any warranty.\n";
}

// Only the command is wanted here: every option is known, so that an option's value
// is not taken for the command, and errors are left for the command's own parser.
std::string FindCommand(const std::vector<std::string>& arguments) {
  ArgumentParser parser;
  parser.AddOptions({kHelp, kVersion, kMasksOutput, kCrlf, kBackground, kNoCompanion, kDeclare,
                     kCheck, kVerbose, kScale, kListPresets, kInfo, kSource, kUpdate, kShowText,
                     kShowColours, kShowFrame, kDepfile});
  const auto split = SplitEngineOptions(arguments);
  const auto* rest = std::get_if<SplitArguments>(&split);
  parser.Parse(rest ? rest->rest : arguments);
  const std::vector<std::string>& positional = parser.PositionalArguments();
  return positional.empty() ? std::string() : positional.front();
}

// What --help and --version ask for, when they are given.
std::optional<Invocation> HelpOrVersion(const ArgumentParser& parser) {
  if (parser.IsSet(kHelp.longName)) return ShowText{parser.HelpText(kProgram)};
  if (parser.IsSet(kVersion.longName)) return ShowText{VersionText()};
  return std::nullopt;
}

// The value of -o, or absent when it is not given; an error when it is given twice or
// empty.
std::variant<std::string, UsageError> OutputOf(const ArgumentParser& parser,
                                               std::string_view absent) {
  const std::vector<std::string> values = parser.Values("output");
  if (values.size() > 1) return UsageError{"-o, --output is given more than once."};
  if (values.empty()) return std::string(absent);
  if (values.front().empty()) return UsageError{"The OUTPUT path is empty."};
  return values.front();
}

std::optional<UsageError> CheckPictures(const std::vector<std::string>& pictures) {
  if (pictures.empty()) return UsageError{"No PICTURE given."};
  if (std::find(pictures.begin(), pictures.end(), "") != pictures.end()) {
    return UsageError{"A PICTURE path is empty."};
  }
  if (std::count(pictures.begin(), pictures.end(), TextInput::kStandardInput) > 1) {
    return UsageError{
        "Standard input (-) is given as a PICTURE more than once; it can be read once."};
  }
  return std::nullopt;
}

// Every positional argument after the command.
std::vector<std::string> AfterCommand(const ArgumentParser& parser) {
  const std::vector<std::string>& positional = parser.PositionalArguments();
  if (positional.empty()) return {};
  return {positional.begin() + 1, positional.end()};
}

// --declare and --check, as both commands take them.
std::optional<UsageError> ReadDeclareAndCheck(const ArgumentParser& parser, std::string& declare,
                                              std::string& check) {
  for (const Option* option : {&kDeclare, &kCheck}) {
    if (parser.Values(option->longName).size() > 1) {
      return UsageError{"--" + std::string(option->longName) + " is given more than once."};
    }
  }
  declare = parser.Value(kDeclare.longName);
  if (parser.IsSet(kDeclare.longName)) {
    if (auto why = formats::WhyNotDeclarable("--declare", declare)) {
      return UsageError{UsageErrorText(*why)};
    }
  }
  check = parser.Value(kCheck.longName);
  const bool checks = parser.IsSet(kCheck.longName);
  if (checks && check.empty()) return UsageError{"The --check FILE path is empty."};
  if (checks && parser.IsSet("output")) return UsageError{"--check writes nothing: leave out -o."};
  return std::nullopt;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// RRGGBB: exactly six hexadecimal digits, no sign, blank or "#".
std::optional<COLORREF> SixHexDigits(const std::string& text) {
  if (text.size() != 6) return std::nullopt;
  int channels[3] = {};
  for (std::size_t at = 0; at < text.size(); ++at) {
    const int digit = HexDigitValue(text[at]);
    if (digit < 0) return std::nullopt;
    channels[at / 2] = channels[at / 2] * 16 + digit;
  }
  return MakeColorRef(static_cast<std::uint8_t>(channels[0]),
                      static_cast<std::uint8_t>(channels[1]),
                      static_cast<std::uint8_t>(channels[2]));
}

std::variant<COLORREF, UsageError> BackgroundOf(const ArgumentParser& parser) {
  if (!parser.IsSet(kBackground.longName)) return DefaultBackground();
  const std::string value = parser.Value(kBackground.longName);
  if (auto color = SixHexDigits(value)) return *color;
  return UsageError{"--background wants six hexadecimal digits RRGGBB, not '" + value + "'."};
}

// --scale's number: decimal digits, with the blanks around them and the plus sign that
// earlier versions let through, so that no script that worked stops working.
std::optional<int> ScaleNumber(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  constexpr int kPastAnyScale = 1000;  // where counting on makes no difference
  int number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = std::min(number * 10 + (c - '0'), kPastAnyScale);
  }
  return number;
}

UsageError EngineError(const std::string& text) { return UsageError{UsageErrorText(text)}; }
UsageError EngineError(const convert_options::OptionFault& fault) {
  return EngineError(OptionFaultText(fault));
}

// show's encoding: the engine's options, of which --format or --preset is one.
std::variant<convert_options::ConvertOptions, UsageError> FormatOfShow(
    const std::vector<std::string>& options) {
  const bool named = std::any_of(options.begin(), options.end(), [](const std::string& option) {
    return option == "--format" || option == "--preset";
  });
  if (!named)
    return UsageError{"show reads " + options.front() + " only with --format or --preset."};
  auto read = convert_options::ReadConvertOptions(options);
  if (const auto* fault = std::get_if<convert_options::OptionFault>(&read)) {
    return EngineError(*fault);
  }
  return std::get<convert_options::ConvertOptions>(read);
}

// --declare names what the compiler sees; --header's arrays are named for the pictures'
// files and told apart by the engine (formats::HeaderNames), so that no batch fails for
// its names.
std::optional<UsageError> CheckConvertNames(const ConvertJob& job) {
  const convert_options::ConvertOptions& options = job.options;
  if (!options.declare.empty()) {
    if (job.pictures.size() > 1) {
      return UsageError{"--declare takes one PICTURE a call; --header NAME takes several."};
    }
  }
  if (options.output == convert_options::Output::kRgb565Stream && job.pictures.size() > 1) {
    return UsageError{"The panelcast preset takes one PICTURE a call."};
  }
  if (options.frames && job.pictures.size() > 1) {
    return UsageError{"--frames takes one PICTURE a call: the frames of one animation."};
  }
  return std::nullopt;
}

Invocation ReadWithoutCommand(const std::vector<std::string>& arguments) {
  ArgumentParser parser;
  parser.SetDescription(kGeneralDescription);
  parser.AddOptions({kHelp, kVersion});
  parser.AddPositionalArgument(
      "COMMAND",
      "masks, rgb565, convert, font, check, show or decoder, with its files and options.",
      "COMMAND ...");
  if (!parser.Parse(arguments)) return UsageError{parser.ErrorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;
  return UsageError{"No COMMAND given."};
}

Invocation ReadMasks(const std::vector<std::string>& arguments) {
  ArgumentParser parser;
  parser.SetDescription(kMasksDescription);
  parser.AddOptions({kMasksOutput, kCrlf, kDeclare, kCheck, kVerbose, kHelp, kVersion});
  parser.AddPositionalArgument(kMasks, "The command.", kMasks);
  parser.AddPositionalArgument("PICTURE", "A picture file: BMP, PNG, GIF, JPEG, ...", "PICTURE...");
  if (!parser.Parse(arguments)) return UsageError{parser.ErrorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;

  MasksJob job;
  job.pictures = AfterCommand(parser);
  if (auto error = CheckPictures(job.pictures)) return *error;
  auto output = OutputOf(parser, CommandOutput::kStandardOutput);
  if (const auto* error = std::get_if<UsageError>(&output)) return *error;
  job.output = std::move(std::get<std::string>(output));
  job.crlf = parser.IsSet(kCrlf.longName);
  job.verbose = parser.IsSet(kVerbose.longName);
  if (auto error = ReadDeclareAndCheck(parser, job.declare, job.check)) return *error;
  if (!job.declare.empty() && job.pictures.size() > 1) {
    return UsageError{"--declare takes one PICTURE a call."};
  }
  return job;
}

Invocation ReadRgb565(const std::vector<std::string>& arguments) {
  ArgumentParser parser;
  parser.SetDescription(kRgb565Description);
  parser.AddOptions(
      {kRgb565Output, kBackground, kNoCompanion, kDeclare, kCheck, kVerbose, kHelp, kVersion});
  parser.AddPositionalArgument(kRgb565, "The command.", kRgb565);
  parser.AddPositionalArgument("PICTURE", "A picture file: BMP, PNG, GIF, JPEG, ...");
  if (!parser.Parse(arguments)) return UsageError{parser.ErrorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;

  Rgb565Job job;
  const std::vector<std::string> pictures = AfterCommand(parser);
  if (auto error = CheckPictures(pictures)) return *error;
  if (pictures.size() > 1) return UsageError{"rgb565 takes one PICTURE a call."};
  job.picture = pictures.front();
  if (auto error = ReadDeclareAndCheck(parser, job.declare, job.check)) return *error;
  auto output = OutputOf(parser, "");
  if (const auto* error = std::get_if<UsageError>(&output)) return *error;
  job.output = std::move(std::get<std::string>(output));
  if (job.output.empty() && job.check.empty()) return UsageError{"rgb565 needs -o OUTPUT."};
  const auto background = BackgroundOf(parser);
  if (const auto* error = std::get_if<UsageError>(&background)) return *error;
  job.background = std::get<COLORREF>(background);
  job.companion = !parser.IsSet(kNoCompanion.longName);
  job.verbose = parser.IsSet(kVerbose.longName);
  return job;
}

// show's TEXT, PICTURE and --scale, once the engine's options are read.
std::optional<UsageError> ReadShowFiles(const ArgumentParser& parser, ShowJob& job) {
  const std::vector<std::string> texts = AfterCommand(parser);
  if (texts.empty()) return UsageError{"No TEXT given."};
  if (texts.size() > 1) return UsageError{"show takes one TEXT a call."};
  if (texts.front().empty()) return UsageError{"The TEXT path is empty."};
  job.text = texts.front();
  auto output = OutputOf(parser, "");
  if (const auto* error = std::get_if<UsageError>(&output)) return *error;
  job.output = std::move(std::get<std::string>(output));
  if (job.output.empty()) return UsageError{"show needs -o PICTURE."};
  if (parser.IsSet(kScale.longName)) {
    const std::string value = parser.Value(kScale.longName);
    const std::optional<int> scale = ScaleNumber(value);
    if (!scale || *scale < 1 || *scale > 64) {
      return UsageError{"--scale wants a whole number from 1 to 64, not '" + value + "'."};
    }
    job.scale = *scale;
  }
  return std::nullopt;
}

// --text STRING, which draws a font output and takes none of the engine's options: the
// output tells its own layout.
std::optional<UsageError> ReadShowText(const ArgumentParser& parser, ShowJob& job) {
  if (!parser.IsSet(kShowText.longName)) return std::nullopt;
  if (parser.Values(kShowText.longName).size() > 1)
    return UsageError{"--text is given more than once."};
  if (job.format) {
    return UsageError{
        "--text draws an output of font, which tells its own format: leave out "
        "--format and --preset."};
  }
  const std::string value = parser.Value(kShowText.longName);
  if (value.empty()) return UsageError{"--text is empty."};
  const auto decoded = font::DecodeUtf8(value);
  if (const auto* wrong = std::get_if<font::NotUtf8>(&decoded)) {
    return UsageError{"--text is not UTF-8 from its byte " + std::to_string(wrong->offset + 1) +
                      "."};
  }
  job.drawnText = std::get<std::vector<char32_t>>(decoded);
  return std::nullopt;
}

// --colours ON,OFF, which draws a mono output's bits in a panel's colours: refused for a
// format of more bits; a text without a format is told by its content (ShowCommand).
std::optional<UsageError> ReadShowColours(const ArgumentParser& parser, ShowJob& job) {
  if (!parser.IsSet(kShowColours.longName)) return std::nullopt;
  if (parser.Values(kShowColours.longName).size() > 1) {
    return UsageError{"--colours is given more than once."};
  }
  const std::string value = parser.Value(kShowColours.longName);
  const std::size_t comma = value.find(',');
  const auto on = SixHexDigits(value.substr(0, comma));
  const auto off =
      comma == std::string::npos ? std::nullopt : SixHexDigits(value.substr(comma + 1));
  if (!on || !off) {
    return UsageError{
        "--colours wants two colours ON,OFF of six hexadecimal digits each, such "
        "as FFFFFF,000000, not '" +
        value + "'."};
  }
  if (job.format) {
    const formats::PixelFormatFacts& facts = formats::FactsOf(job.format->encoding.format);
    if (facts.bitsPerPixel != 1) {
      std::string why = "--colours draws outputs of 1 bit a pixel, not ";
      return UsageError{why.append(facts.name).append(".")};
    }
  }
  job.colours = MonoColours{*on, *off};
  return std::nullopt;
}

// --frame N, one frame of a frames header; convert's --frames, which selects frames of a
// picture, has nothing to select in a text.
std::optional<UsageError> ReadShowFrame(const ArgumentParser& parser, ShowJob& job) {
  if (job.format && job.format->frames) {
    return UsageError{"show draws one frame of a text with --frame N; --frames is convert's."};
  }
  if (!parser.IsSet(kShowFrame.longName)) return std::nullopt;
  if (parser.Values(kShowFrame.longName).size() > 1) {
    return UsageError{"--frame is given more than once."};
  }
  if (!job.format || job.format->output == convert_options::Output::kBinary) {
    return UsageError{"--frame N draws a frame of convert's header: give --format or --preset."};
  }
  const std::string value = parser.Value(kShowFrame.longName);
  const auto selection = ReadFrameSelection(value);
  if (!selection || selection->first != selection->last) {
    return UsageError{"--frame wants a frame number from 1, not '" + value + "'."};
  }
  job.frame = selection->first;
  return std::nullopt;
}

Invocation ReadShow(const std::vector<std::string>& arguments) {
  const auto split = SplitEngineOptions(arguments);
  if (const auto* error = std::get_if<UsageError>(&split)) return *error;
  const SplitArguments& engine = std::get<SplitArguments>(split);
  ArgumentParser parser;
  parser.SetDescription(kShowDescription);
  parser.AddOptions({kShowOutput, kScale, kShowFrame, kShowText, kShowColours, kHelp, kVersion});
  parser.AddOptions(EngineOptionsForHelp());
  parser.AddPositionalArgument(kShow, "The command.", kShow);
  parser.AddPositionalArgument(
      "TEXT", "A text that masks, rgb565, convert or font wrote; \"-\": standard input.");
  if (!parser.Parse(engine.rest)) return UsageError{parser.ErrorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;

  ShowJob job;
  if (!engine.engine.empty()) {
    auto format = FormatOfShow(engine.engine);
    if (const auto* error = std::get_if<UsageError>(&format)) return *error;
    job.format = std::get<convert_options::ConvertOptions>(format);
    if (job.format->output == convert_options::Output::kBinary && !job.format->width) {
      return UsageError{"show reads --binary bytes only with --size WxH."};
    }
  }
  if (auto error = ReadShowFiles(parser, job)) return *error;
  if (auto error = ReadShowText(parser, job)) return *error;
  if (auto error = ReadShowColours(parser, job)) return *error;
  if (auto error = ReadShowFrame(parser, job)) return *error;
  return job;
}

// convert's --check FILE, which has no companion to leave out.
std::optional<UsageError> ReadConvertCheck(const ArgumentParser& parser, ConvertJob& job) {
  if (parser.Values(kConvertCheck.longName).size() > 1) {
    return UsageError{"--check is given more than once."};
  }
  job.check = parser.Value(kConvertCheck.longName);
  const bool checks = parser.IsSet(kConvertCheck.longName);
  if (checks && job.check.empty()) return UsageError{"The --check FILE path is empty."};
  if (checks && parser.IsSet("output")) return UsageError{"--check writes nothing: leave out -o."};
  return std::nullopt;
}

constexpr std::string_view kCheckDescription =
    "Makes each FILE again from its first line, the line convert and font open every C\n"
    "text with (\"/* Made by displaytools VERSION: convert logo.png ... */\"), its paths\n"
    "seen from FILE's folder, and compares: exit status 0 when every FILE is current,\n"
    "1 naming each stale one and the place of its first difference, 2 when a FILE has\n"
    "no such line. The line is read as the options of convert or font alone: no shell\n"
    "runs it, and it names no file to write. Another version's line makes no file stale.";

Invocation ReadCheck(const std::vector<std::string>& arguments) {
  ArgumentParser parser;
  parser.SetDescription(kCheckDescription);
  parser.AddOptions({kUpdate, kHelp, kVersion});
  parser.AddPositionalArgument(kCheckCommand, "The command.", kCheckCommand);
  parser.AddPositionalArgument("FILE", "A text that convert or font wrote.", "FILE...");
  if (!parser.Parse(arguments)) return UsageError{parser.ErrorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;
  CheckJob job;
  job.files = AfterCommand(parser);
  if (job.files.empty()) return UsageError{"No FILE given."};
  if (std::find(job.files.begin(), job.files.end(), "") != job.files.end()) {
    return UsageError{"A FILE path is empty."};
  }
  job.update = parser.IsSet(kUpdate.longName);
  return job;
}

// --depfile FILE, which names OUTPUT and each file read: a file that a depfile can name.
std::optional<UsageError> ReadDepfile(const ArgumentParser& parser, const std::string& output,
                                      const std::string& check,
                                      const std::vector<std::string>& inputs,
                                      std::string& depfile) {
  if (!parser.IsSet(kDepfile.longName)) return std::nullopt;
  if (parser.Values(kDepfile.longName).size() > 1) {
    return UsageError{"--depfile is given more than once."};
  }
  depfile = parser.Value(kDepfile.longName);
  if (depfile.empty()) return UsageError{"The --depfile FILE path is empty."};
  if (!check.empty()) return UsageError{"--check writes nothing: leave out --depfile."};
  if (output == CommandOutput::kStandardOutput) {
    return UsageError{"--depfile names the file written: it needs -o OUTPUT."};
  }
  if (auto why = Depfile::WhyNotNameable(output)) return UsageError{*why};
  for (const std::string& input : inputs) {
    if (auto why = Depfile::WhyNotNameable(input)) return UsageError{*why};
  }
  return std::nullopt;
}

Invocation ReadFont(const std::vector<std::string>& arguments) {
  const auto split =
      SplitOptions(arguments, font::FontOptionsWithValue(), font::FontOptionsWithoutValue());
  if (const auto* error = std::get_if<UsageError>(&split)) return *error;
  const SplitArguments& engine = std::get<SplitArguments>(split);
  ArgumentParser parser;
  parser.SetDescription(kFontDescription);
  parser.AddOptions({kMasksOutput, kConvertCheck, kDepfile, kInfo, kHelp, kVersion});
  parser.AddOptions(FontOptionsForHelp());
  parser.AddPositionalArgument(kFont, "The command.", kFont);
  parser.AddPositionalArgument("FONT", "A font file: TTF, OTF, TTC, WOFF, WOFF2, BDF, PCF, ...");
  if (!parser.Parse(engine.rest)) return UsageError{parser.ErrorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;

  FontJob job;
  const std::vector<std::string> fonts = AfterCommand(parser);
  if (fonts.empty()) return UsageError{"No FONT given."};
  if (fonts.size() > 1) return UsageError{"font takes one FONT a call."};
  if (fonts.front().empty()) return UsageError{"The FONT path is empty."};
  job.font = fonts.front();
  auto output = OutputOf(parser, CommandOutput::kStandardOutput);
  if (const auto* error = std::get_if<UsageError>(&output)) return *error;
  job.output = std::move(std::get<std::string>(output));
  if (parser.Values(kConvertCheck.longName).size() > 1) {
    return UsageError{"--check is given more than once."};
  }
  job.check = parser.Value(kConvertCheck.longName);
  if (parser.IsSet(kConvertCheck.longName)) {
    if (job.check.empty()) return UsageError{"The --check FILE path is empty."};
    if (parser.IsSet("output")) return UsageError{"--check writes nothing: leave out -o."};
  }
  job.info = parser.IsSet(kInfo.longName);
  auto options = font::ReadFontOptions(engine.engine);
  if (const auto* error = std::get_if<std::string>(&options)) return EngineError(*error);
  job.options = std::get<font::FontOptions>(options);
  job.fontOptions = engine.engine;
  std::vector<std::string> read{job.font};
  read.insert(read.end(), job.options.charsFiles.begin(), job.options.charsFiles.end());
  if (auto error = ReadDepfile(parser, job.output, job.check, read, job.depfile)) return *error;
  return job;
}

// --source FILE: a second file beside the output, which needs a file for the output
// and a declaration to split.
std::optional<UsageError> ReadConvertSource(const ArgumentParser& parser, ConvertJob& job) {
  if (!parser.IsSet(kSource.longName)) return std::nullopt;
  if (parser.Values(kSource.longName).size() > 1) {
    return UsageError{"--source is given more than once."};
  }
  job.source = parser.Value(kSource.longName);
  if (job.source.empty()) return UsageError{"The --source FILE path is empty."};
  if (job.options.declare.empty() && job.options.header.empty()) {
    return UsageError{"--source splits a declaration: give --declare or --header."};
  }
  if (job.output == CommandOutput::kStandardOutput) {
    return UsageError{"--source needs -o OUTPUT, the header that the source file includes."};
  }
  if (!job.check.empty()) return UsageError{"--source writes a file: leave out --check."};
  job.options.arrays = formats::ArrayForm::kExtern;
  return std::nullopt;
}

Invocation ReadConvert(const std::vector<std::string>& arguments) {
  const auto split = SplitEngineOptions(arguments);
  if (const auto* error = std::get_if<UsageError>(&split)) return *error;
  const SplitArguments& engine = std::get<SplitArguments>(split);
  ArgumentParser parser;
  parser.SetDescription(kConvertDescription);
  parser.AddOptions(
      {kMasksOutput, kConvertCheck, kSource, kDepfile, kListPresets, kVerbose, kHelp, kVersion});
  parser.AddOptions(EngineOptionsForHelp());
  parser.AddPositionalArgument(kConvert, "The command.", kConvert);
  parser.AddPositionalArgument("PICTURE", "A picture file: BMP, PNG, GIF, JPEG, ...", "PICTURE...");
  if (!parser.Parse(engine.rest)) return UsageError{parser.ErrorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;
  if (parser.IsSet(kListPresets.longName)) return ShowText{PresetList()};

  ConvertJob job;
  job.pictures = AfterCommand(parser);
  if (auto error = CheckPictures(job.pictures)) return *error;
  auto output = OutputOf(parser, CommandOutput::kStandardOutput);
  if (const auto* error = std::get_if<UsageError>(&output)) return *error;
  job.output = std::move(std::get<std::string>(output));
  if (auto error = ReadConvertCheck(parser, job)) return *error;
  job.verbose = parser.IsSet(kVerbose.longName);
  auto options = convert_options::ReadConvertOptions(engine.engine);
  if (const auto* fault = std::get_if<convert_options::OptionFault>(&options)) {
    return EngineError(*fault);
  }
  job.options = std::get<convert_options::ConvertOptions>(options);
  job.engineOptions = engine.engine;
  if (auto error = CheckConvertNames(job)) return *error;
  if (auto error = ReadConvertSource(parser, job)) return *error;
  std::vector<std::string> read = job.pictures;
  if (job.options.palette.file) read.push_back(job.options.palette.name);
  if (auto error = ReadDepfile(parser, job.output, job.check, read, job.depfile)) return *error;
  return job;
}

Invocation ReadDecoder(const std::vector<std::string>& arguments) {
  ArgumentParser parser;
  const std::string description = DecoderCommand::Description();
  parser.SetDescription(description);
  parser.AddOptions({kMasksOutput, kHelp, kVersion});
  parser.AddPositionalArgument(kDecoder, "The command.", kDecoder);
  parser.AddPositionalArgument("NAME",
                               "A decoder's file: displaytools_rle.h, displaytools_rle.c, ...");
  if (!parser.Parse(arguments)) return UsageError{parser.ErrorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;
  const std::vector<std::string> names = AfterCommand(parser);
  if (names.size() != 1) return UsageError{"decoder takes one NAME a call."};
  if (auto why = DecoderCommand::WhyNotADecoder(names.front())) return UsageError{*why};
  auto output = OutputOf(parser, CommandOutput::kStandardOutput);
  if (const auto* error = std::get_if<UsageError>(&output)) return *error;
  return DecoderJob{names.front(), std::move(std::get<std::string>(output))};
}

}  // namespace

Invocation CommandLine::Read(const std::vector<std::string>& arguments) {
  const std::string command = FindCommand(arguments);
  if (command.empty()) return ReadWithoutCommand(arguments);
  if (command == kMasks) return ReadMasks(arguments);
  if (command == kRgb565) return ReadRgb565(arguments);
  if (command == kShow) return ReadShow(arguments);
  if (command == kConvert) return ReadConvert(arguments);
  if (command == kFont) return ReadFont(arguments);
  if (command == kCheckCommand) return ReadCheck(arguments);
  if (command == kDecoder) return ReadDecoder(arguments);
  return UsageError{"Unknown COMMAND '" + command + "'."};
}

std::string CommandLine::ShortUsage() {
  return "Usage: displaytools masks PICTURE... [-o OUTPUT] [--crlf] [--declare NAME]\n"
         "                    [--check FILE] [--verbose]\n"
         "       displaytools rgb565 PICTURE -o OUTPUT [--background RRGGBB] [--no-companion]\n"
         "                    [--declare NAME] [--verbose]\n"
         "       displaytools rgb565 PICTURE --check FILE [--background RRGGBB] [--declare NAME]\n"
         "                    [--verbose]\n"
         "       displaytools convert PICTURE... [-o OUTPUT | --check FILE] [--preset NAME]\n"
         "                    [--format FORMAT] [--layout LAYOUT] [--size WxH] [--binary]\n"
         "                    [--declare NAME | --header NAME] [--depfile FILE] [--verbose]\n"
         "                    [...]\n"
         "       displaytools convert --list-presets\n"
         "       displaytools font FONT [-o OUTPUT | --check FILE] [--size SIZE] [--chars TEXT]\n"
         "                    [--format FORMAT] [--preset NAME] [--declare NAME]\n"
         "                    [--depfile FILE] [...]\n"
         "       displaytools font FONT --info\n"
         "       displaytools check FILE... [--update]\n"
         "       displaytools show TEXT|- -o PICTURE [--scale N] [--format FORMAT [...]]\n"
         "       displaytools show FONT_OUTPUT -o PICTURE [--text STRING] [--scale N]\n"
         "       displaytools decoder NAME [-o OUTPUT]\n"
         "       displaytools [COMMAND] -h | --help | -v | --version\n"
         "Try 'displaytools --help' for more.\n";
}
