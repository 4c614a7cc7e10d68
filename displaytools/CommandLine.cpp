#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

#include "CommandOutput.h"
#include "Declaration.h"
#include "EngineOptions.h"
#include "InputFile.h"
#include "common/PathText.h"
#include "formats/DeclaredName.h"
#include "formats/FormatText.h"
#include "qtbridge/ColorBridge.h"
#include "qtbridge/FilePath.h"
#include "rgb565/DefaultBackground.h"
#include "words/CommandLineWords.h"

namespace {

const QString kMasks = QStringLiteral("masks");
const QString kRgb565 = QStringLiteral("rgb565");
const QString kShow = QStringLiteral("show");
const QString kConvert = QStringLiteral("convert");

const QCommandLineOption kHelp({"h", "help"}, "Shows this help.");
const QCommandLineOption kVersion({"v", "version"}, "Shows the version.");
const QCommandLineOption kMasksOutput(
    {"o", "output"},
    "Writes to OUTPUT instead of standard output (\"-\"). OUTPUT is replaced only once "
    "the text is complete: on any failure an earlier file stays as it was.",
    "OUTPUT");
const QCommandLineOption kRgb565Output(
    {"o", "output"},
    "The file to write, needed. It is replaced only once complete: on any failure an "
    "earlier file stays as it was. \"-\" writes to standard output, without companion.",
    "OUTPUT");
const QCommandLineOption kCrlf("crlf", "Ends every line with CR LF instead of LF.");
const QCommandLineOption kBackground(
    "background",
    "The area's colour where the picture does not reach, as six hexadecimal digits of red, "
    "green and blue. Default: on Windows the system's colour for the face of buttons "
    "(GetSysColor(COLOR_BTNFACE)), elsewhere F0F0F0, Windows' standard face; panelcast's "
    "area shows the same.",
    "RRGGBB");
const QCommandLineOption kNoCompanion("no-companion",
                                      "Does not create the empty companion file OUTPUT_2.");
const QCommandLineOption kDeclare(
    "declare",
    "Writes the text as a C declaration of the array NAME, which compiles as it is with "
    "#include <stdint.h> above it. NAME is a C identifier that no keyword, standard type "
    "or macro of C or C++ takes, and none they reserve.",
    "NAME");
const QCommandLineOption kCheck(
    "check",
    "Writes nothing: compares FILE with what the command would write, and fails with the "
    "place of the first difference. The companion file is not part of it.",
    "FILE");
const QCommandLineOption kShowOutput({"o", "output"}, "The picture file to write, needed.",
                                     "PICTURE");
const QCommandLineOption kScale("scale",
                                "Draws each pixel as N x N pixels, without smoothing; "
                                "1 to 64, default 1.",
                                "N");
const QCommandLineOption kConvertCheck(
    "check",
    "Writes nothing: compares FILE with what the command would write, and fails with the "
    "place of the first difference.",
    "FILE");
const QCommandLineOption kListPresets("list-presets",
                                      "Shows every --preset with the options it stands for.");
const QCommandLineOption kVerbose(
    "verbose",
    "Lets the picture readers' own messages (libpng's complaints, Qt's warnings) through to "
    "standard error; without it a failure prints one line.");

const char* const kGeneralDescription =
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
    "          [--preset NAME] [--binary] [--declare NAME | --header NAME] [...]\n"
    "  convert PICTURE... --check FILE [options]\n"
    "  convert --list-presets\n"
    "      each picture's area in any display's pixel format and layout\n"
    "  show TEXT|- -o PICTURE [--scale N] [--format FORMAT [options] [--size WxH]]\n"
    "      the picture that a text of masks or rgb565, or of convert, encodes\n"
    "\n"
    "A PICTURE of - is read from standard input, whole, before anything is written.\n"
    "'displaytools COMMAND --help' tells more about a command.\n"
    "Exit status: 0 done; 1 failed, with one line \"displaytools: ...\" on standard\n"
    "error; 2 a wrong command line.";

const char* const kMasksDescription =
    "Writes the 34 lines that maskcraft's text box shows for each PICTURE: \"{\", one\n"
    "line \"0xXXXXXXXX, //<row drawn in 0 and 1>\" for each of the top 32 pixel rows,\n"
    "and \"}\". Every pixel that is not pure white is a set bit, and so is every\n"
    "position beyond a picture smaller than 32 x 32.\n"
    "\n"
    "With one PICTURE the output is exactly these 34 lines, ready to follow\n"
    "\"static const uint32_t glyph[32] =\" in a C file. With several, each block\n"
    "follows a comment line \"// PICTURE\" that names its input as given.\n"
    "\n"
    "BMP files are read by the BMP reader that both windows share, other formats\n"
    "(PNG, GIF, JPEG, ...) by Qt's image readers. Every PICTURE is read before OUTPUT\n"
    "is opened: when one cannot be read, nothing is written.";

const char* const kShowDescription =
    "Draws the picture that TEXT encodes into PICTURE (PNG, BMP, ...: by its extension).\n"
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
    "C text, a declaration, a header's first array, an XBM file, or with --binary the\n"
    "raw bytes. The size comes from --size, or from the text's NAME_WIDTH and\n"
    "NAME_HEIGHT (an XBM file's _width and _height). Each value is drawn as the display\n"
    "shows it: mono set black, grey levels and colour channels widened to 8 bits.";

const char* const kConvertDescription =
    "Writes each PICTURE's area in a display's format: the picture (turned by --rotate,\n"
    "then --flip) drawn unscaled at the top-left corner of a WxH area over the\n"
    "background, each pixel of the area encoded by --format and laid out by --layout,\n"
    "--bit-order and --byte-order. The output is C text (0x.. values, 16 a line), a\n"
    "declaration (--declare), one header for every PICTURE (--header) or the raw bytes\n"
    "(--binary). The options apply in the order given, so that options after --preset\n"
    "override it.\n"
    "\n"
    "Several PICTUREs without --header give each picture's text after a comment line\n"
    "\"// PICTURE\", one after another; with --binary their bytes one after another, with\n"
    "nothing between. Every PICTURE is read before OUTPUT is opened: when one cannot be\n"
    "read, nothing is written. docs/formats.md draws where each pixel's bits go.";

const char* const kRgb565Description =
    "Writes what panelcast's \"Create\" writes after \"LoadBMP\" of PICTURE: the picture\n"
    "unscaled at the top-left corner of a 132 x 176 area, each pixel of the area as\n"
    "\"0xHHHH,\" column after column, fifteen values to a line ended by a carriage\n"
    "return alone, \" Trennzeichen \" after the 11616th value; and, like panelcast, the\n"
    "empty companion file OUTPUT_2 beside OUTPUT.\n"
    "\n"
    "BMP files are read by the BMP reader that both windows share, other formats\n"
    "(PNG, GIF, JPEG, ...) by Qt's image readers.";

QString VersionText() {
  return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() +
         QStringLiteral(
             "\n"
             "Copyright (c) 2026 the displaytools maintainers\n"
             "Released under the MIT licence, without any warranty.\n");
}

// Only the command is wanted here: every option is known, so that an option's value
// is not taken for the command, and errors are left for the command's own parser.
QString FindCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions({kHelp, kVersion, kMasksOutput, kCrlf, kBackground, kNoCompanion, kDeclare,
                     kCheck, kVerbose, kScale, kListPresets});
  parser.addPositionalArgument("COMMAND", "");
  const auto split = SplitEngineOptions(arguments);
  const auto* rest = std::get_if<SplitArguments>(&split);
  parser.parse(rest ? rest->rest : arguments);
  return parser.positionalArguments().value(0);
}

// Qt's help begins with "Usage: " and the path the program was started by; the
// program's name stands there instead, whatever path or link started it.
QString HelpText(const QCommandLineParser& parser) {
  QString text = parser.helpText();
  const QString usage = QStringLiteral("Usage: ");
  const QString startedAs = usage + QCoreApplication::arguments().value(0);
  if (text.startsWith(startedAs)) {
    text.replace(0, startedAs.size(), usage + QCoreApplication::applicationName());
  }
  return text;
}

// What --help and --version ask for, when they are given.
std::optional<Invocation> HelpOrVersion(const QCommandLineParser& parser) {
  if (parser.isSet(kHelp)) return ShowText{HelpText(parser)};
  if (parser.isSet(kVersion)) return ShowText{VersionText()};
  return std::nullopt;
}

// The value of -o, or absent when it is not given; an error when it is given twice or
// empty.
std::variant<QString, UsageError> OutputOf(const QCommandLineParser& parser,
                                           const QString& absent) {
  const QStringList values = parser.values(QStringLiteral("output"));
  if (values.size() > 1) return UsageError{"-o, --output is given more than once."};
  if (values.isEmpty()) return absent;
  if (values.first().isEmpty()) return UsageError{"The OUTPUT path is empty."};
  return values.first();
}

std::optional<UsageError> CheckPictures(const QStringList& pictures) {
  if (pictures.isEmpty()) return UsageError{"No PICTURE given."};
  if (pictures.contains(QString())) return UsageError{"A PICTURE path is empty."};
  if (pictures.count(TextInput::kStandardInput) > 1) {
    return UsageError{
        "Standard input (-) is given as a PICTURE more than once; it can be read once."};
  }
  return std::nullopt;
}

// --declare and --check, as both commands take them.
std::optional<UsageError> ReadDeclareAndCheck(const QCommandLineParser& parser, QString& declare,
                                              QString& check) {
  for (const auto* option : {&kDeclare, &kCheck}) {
    if (parser.values(*option).size() > 1) {
      return UsageError{"--" + option->names().first() + " is given more than once."};
    }
  }
  declare = parser.value(kDeclare);
  if (parser.isSet(kDeclare)) {
    if (auto why = formats::WhyNotDeclarable("--declare", declare.toStdString())) {
      return UsageError{QString::fromStdString(UsageErrorText(*why))};
    }
  }
  check = parser.value(kCheck);
  if (parser.isSet(kCheck) && check.isEmpty()) return UsageError{"The --check FILE path is empty."};
  if (parser.isSet(kCheck) && parser.isSet(QStringLiteral("output"))) {
    return UsageError{"--check writes nothing: leave out -o."};
  }
  return std::nullopt;
}

std::variant<QColor, UsageError> BackgroundOf(const QCommandLineParser& parser) {
  if (!parser.isSet(kBackground)) return QColor(ToQRgb(DefaultBackground()));
  const QString value = parser.value(kBackground);
  static const QRegularExpression sixHexDigits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
  if (!sixHexDigits.match(value).hasMatch()) {
    return UsageError{"--background wants six hexadecimal digits RRGGBB, not '" + value + "'."};
  }
  return QColor(static_cast<QRgb>(value.toUInt(nullptr, 16)));
}

UsageError EngineError(const std::string& text) {
  return UsageError{QString::fromStdString(UsageErrorText(text))};
}

// show's encoding: the engine's options, of which --format or --preset is one.
std::variant<formats::ConvertOptions, UsageError> FormatOfShow(
    const std::vector<std::string>& options) {
  const bool named = std::any_of(options.begin(), options.end(), [](const std::string& option) {
    return option == "--format" || option == "--preset";
  });
  if (!named) {
    return UsageError{"show reads " + QString::fromStdString(options.front()) +
                      " only with --format or --preset."};
  }
  auto read = formats::ReadConvertOptions(options);
  if (const auto* error = std::get_if<std::string>(&read)) return EngineError(*error);
  return std::get<formats::ConvertOptions>(read);
}

// --declare and --header name what the compiler sees, as do the header's arrays, named
// for the pictures' files: each must be a name a declaration can take, and no two alike.
std::optional<UsageError> CheckConvertNames(const ConvertJob& job) {
  const formats::ConvertOptions& options = job.options;
  if (!options.declare.empty()) {
    if (job.pictures.size() > 1) {
      return UsageError{"--declare takes one PICTURE a call; --header NAME takes several."};
    }
  }
  if (options.output == formats::Output::kRgb565Stream && job.pictures.size() > 1) {
    return UsageError{"The panelcast preset takes one PICTURE a call."};
  }
  if (options.header.empty()) return std::nullopt;
  const QString header = QString::fromStdString(options.header);
  // The table, its count, its entries' type and the include guard stand beside the arrays.
  QStringList taken = {header, header + QStringLiteral("_COUNT"), header + QStringLiteral("_entry"),
                       header.toUpper() + QStringLiteral("_H")};
  QStringList takenBy(taken.size(), QStringLiteral("--header"));
  for (const QString& picture : job.pictures) {
    const QString name =
        QString::fromStdString(formats::HeaderName(PathText(ToFilePath(picture).filename())));
    if (formats::WhyNotDeclarable("--header", name.toStdString())) {
      return UsageError{"The header's array for '" + picture + "' would be '" + name +
                        "', which no declaration can take."};
    }
    for (const QString& array : {name, name + "_WIDTH", name + "_HEIGHT"}) {
      if (const qsizetype at = taken.indexOf(array); at >= 0) {
        return UsageError{"The header's name '" + array + "' for '" + picture + "' is taken by '" +
                          takenBy.at(at) + "'."};
      }
      taken += array;
      takenBy += picture;
    }
  }
  return std::nullopt;
}

Invocation ReadWithoutCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(kGeneralDescription);
  parser.addOptions({kHelp, kVersion});
  parser.addPositionalArgument(
      "COMMAND", "masks, rgb565, convert or show, with its files and options.", "COMMAND ...");
  if (!parser.parse(arguments)) return UsageError{parser.errorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;
  return UsageError{"No COMMAND given."};
}

Invocation ReadMasks(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(kMasksDescription);
  parser.addOptions({kMasksOutput, kCrlf, kDeclare, kCheck, kVerbose, kHelp, kVersion});
  parser.addPositionalArgument(kMasks, "The command.", kMasks);
  parser.addPositionalArgument("PICTURE", "A picture file: BMP, PNG, GIF, JPEG, ...", "PICTURE...");
  if (!parser.parse(arguments)) return UsageError{parser.errorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;

  MasksJob job;
  job.pictures = parser.positionalArguments().mid(1);
  if (auto error = CheckPictures(job.pictures)) return *error;
  const auto output = OutputOf(parser, CommandOutput::kStandardOutput);
  if (const auto* error = std::get_if<UsageError>(&output)) return *error;
  job.output = std::get<QString>(output);
  job.crlf = parser.isSet(kCrlf);
  job.verbose = parser.isSet(kVerbose);
  if (auto error = ReadDeclareAndCheck(parser, job.declare, job.check)) return *error;
  if (!job.declare.isEmpty() && job.pictures.size() > 1) {
    return UsageError{"--declare takes one PICTURE a call."};
  }
  return job;
}

Invocation ReadRgb565(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(kRgb565Description);
  parser.addOptions(
      {kRgb565Output, kBackground, kNoCompanion, kDeclare, kCheck, kVerbose, kHelp, kVersion});
  parser.addPositionalArgument(kRgb565, "The command.", kRgb565);
  parser.addPositionalArgument("PICTURE", "A picture file: BMP, PNG, GIF, JPEG, ...");
  if (!parser.parse(arguments)) return UsageError{parser.errorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;

  Rgb565Job job;
  const QStringList pictures = parser.positionalArguments().mid(1);
  if (auto error = CheckPictures(pictures)) return *error;
  if (pictures.size() > 1) return UsageError{"rgb565 takes one PICTURE a call."};
  job.picture = pictures.first();
  if (auto error = ReadDeclareAndCheck(parser, job.declare, job.check)) return *error;
  const auto output = OutputOf(parser, QString());
  if (const auto* error = std::get_if<UsageError>(&output)) return *error;
  job.output = std::get<QString>(output);
  if (job.output.isEmpty() && job.check.isEmpty()) return UsageError{"rgb565 needs -o OUTPUT."};
  const auto background = BackgroundOf(parser);
  if (const auto* error = std::get_if<UsageError>(&background)) return *error;
  job.background = std::get<QColor>(background);
  job.companion = !parser.isSet(kNoCompanion);
  job.verbose = parser.isSet(kVerbose);
  return job;
}

Invocation ReadShow(const QStringList& arguments) {
  const auto split = SplitEngineOptions(arguments);
  if (const auto* error = std::get_if<UsageError>(&split)) return *error;
  const SplitArguments& engine = std::get<SplitArguments>(split);
  QCommandLineParser parser;
  parser.setApplicationDescription(kShowDescription);
  parser.addOptions({kShowOutput, kScale, kHelp, kVersion});
  parser.addOptions(EngineOptionsForHelp());
  parser.addPositionalArgument(kShow, "The command.", kShow);
  parser.addPositionalArgument(
      "TEXT", "A text that masks, rgb565 or convert wrote; \"-\": standard input.");
  if (!parser.parse(engine.rest)) return UsageError{parser.errorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;

  ShowJob job;
  if (!engine.engine.empty()) {
    auto format = FormatOfShow(engine.engine);
    if (const auto* error = std::get_if<UsageError>(&format)) return *error;
    job.format = std::get<formats::ConvertOptions>(format);
    if (job.format->output == formats::Output::kBinary && !job.format->width) {
      return UsageError{"show reads --binary bytes only with --size WxH."};
    }
  }
  const QStringList texts = parser.positionalArguments().mid(1);
  if (texts.isEmpty()) return UsageError{"No TEXT given."};
  if (texts.size() > 1) return UsageError{"show takes one TEXT a call."};
  if (texts.first().isEmpty()) return UsageError{"The TEXT path is empty."};
  job.text = texts.first();
  const auto output = OutputOf(parser, QString());
  if (const auto* error = std::get_if<UsageError>(&output)) return *error;
  job.output = std::get<QString>(output);
  if (job.output.isEmpty()) return UsageError{"show needs -o PICTURE."};
  if (parser.isSet(kScale)) {
    bool number = false;
    job.scale = parser.value(kScale).toInt(&number);
    if (!number || job.scale < 1 || job.scale > 64) {
      return UsageError{"--scale wants a whole number from 1 to 64, not '" + parser.value(kScale) +
                        "'."};
    }
  }
  return job;
}

Invocation ReadConvert(const QStringList& arguments) {
  const auto split = SplitEngineOptions(arguments);
  if (const auto* error = std::get_if<UsageError>(&split)) return *error;
  const SplitArguments& engine = std::get<SplitArguments>(split);
  QCommandLineParser parser;
  parser.setApplicationDescription(kConvertDescription);
  parser.addOptions({kMasksOutput, kConvertCheck, kListPresets, kVerbose, kHelp, kVersion});
  parser.addOptions(EngineOptionsForHelp());
  parser.addPositionalArgument(kConvert, "The command.", kConvert);
  parser.addPositionalArgument("PICTURE", "A picture file: BMP, PNG, GIF, JPEG, ...", "PICTURE...");
  if (!parser.parse(engine.rest)) return UsageError{parser.errorText()};
  if (auto shown = HelpOrVersion(parser)) return *shown;
  if (parser.isSet(kListPresets)) return ShowText{PresetList()};

  ConvertJob job;
  job.pictures = parser.positionalArguments().mid(1);
  if (auto error = CheckPictures(job.pictures)) return *error;
  const auto output = OutputOf(parser, CommandOutput::kStandardOutput);
  if (const auto* error = std::get_if<UsageError>(&output)) return *error;
  job.output = std::get<QString>(output);
  if (parser.values(kConvertCheck).size() > 1)
    return UsageError{"--check is given more than once."};
  job.check = parser.value(kConvertCheck);
  if (parser.isSet(kConvertCheck) && job.check.isEmpty()) {
    return UsageError{"The --check FILE path is empty."};
  }
  if (parser.isSet(kConvertCheck) && parser.isSet(QStringLiteral("output"))) {
    return UsageError{"--check writes nothing: leave out -o."};
  }
  job.verbose = parser.isSet(kVerbose);
  auto options = formats::ReadConvertOptions(engine.engine);
  if (const auto* error = std::get_if<std::string>(&options)) return EngineError(*error);
  job.options = std::get<formats::ConvertOptions>(options);
  if (auto error = CheckConvertNames(job)) return *error;
  return job;
}

}  // namespace

Invocation CommandLine::Read(const QStringList& arguments) {
  const QString command = FindCommand(arguments);
  if (command.isEmpty()) return ReadWithoutCommand(arguments);
  if (command == kMasks) return ReadMasks(arguments);
  if (command == kRgb565) return ReadRgb565(arguments);
  if (command == kShow) return ReadShow(arguments);
  if (command == kConvert) return ReadConvert(arguments);
  return UsageError{"Unknown COMMAND '" + command + "'."};
}

QString CommandLine::ShortUsage() {
  return QStringLiteral(
      "Usage: displaytools masks PICTURE... [-o OUTPUT] [--crlf] [--declare NAME]\n"
      "                    [--check FILE] [--verbose]\n"
      "       displaytools rgb565 PICTURE -o OUTPUT [--background RRGGBB] [--no-companion]\n"
      "                    [--declare NAME] [--verbose]\n"
      "       displaytools rgb565 PICTURE --check FILE [--background RRGGBB] [--declare NAME]\n"
      "                    [--verbose]\n"
      "       displaytools convert PICTURE... [-o OUTPUT | --check FILE] [--preset NAME]\n"
      "                    [--format FORMAT] [--layout LAYOUT] [--size WxH] [--binary]\n"
      "                    [--declare NAME | --header NAME] [--verbose] [...]\n"
      "       displaytools convert --list-presets\n"
      "       displaytools show TEXT|- -o PICTURE [--scale N] [--format FORMAT [...]]\n"
      "       displaytools [COMMAND] -h | --help | -v | --version\n"
      "Try 'displaytools --help' for more.\n");
}
