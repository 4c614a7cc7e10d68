#include "EngineOptions.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "formats/ConvertOptions.h"

namespace {

// The engine names its options with or without the dashes; compared without.
std::string_view Bare(std::string_view name) {
  return name.starts_with("--") ? name.substr(2) : name;
}

bool Lists(std::span<const std::string_view> names, const QString& name) {
  const std::string wanted = name.toStdString();
  return std::any_of(names.begin(), names.end(),
                     [&](std::string_view listed) { return Bare(listed) == wanted; });
}

struct OptionHelp {
  const char* name;
  const char* valueName;  // empty for an option without a value
  const char* description;
};

const OptionHelp kOptionHelp[] = {
    {"preset", "NAME",
     "Sets a group of the options below where it stands; options after it override it. "
     "--list-presets shows them."},
    {"format", "FORMAT",
     "The pixel format: mono, grey2, grey4, grey8, rgb332, rgb444, rgb565, rgb666, rgb888 "
     "or argb8888. Default mono."},
    {"layout", "LAYOUT",
     "rows (left to right, top to bottom; the default), columns (top to bottom, left to "
     "right) or pages (formats under 8 bits: a byte holds vertical pixels of one column, "
     "the top one in the lowest bits, as SSD1306-class controllers take them)."},
    {"bit-order", "ORDER",
     "Formats under 8 bits in rows and columns: msb (the first pixel in the highest bits; "
     "the default) or lsb. Each row or column starts on a new byte."},
    {"byte-order", "ORDER",
     "Formats over 8 bits: little (as the value lies in a little-endian processor's "
     "memory; the default) or big (as SPI panels take it)."},
    {"size", "WxH",
     "The area: the picture drawn unscaled at its top-left corner over the background, cut "
     "at the edges. Default: the (rotated) picture's own size."},
    {"background", "RRGGBB",
     "The area's colour where the picture does not reach, as six hexadecimal digits. "
     "Default: as for rgb565."},
    {"threshold", "N",
     "mono: a pixel whose luminance (299 R + 587 G + 114 B + 500) / 1000 is below N (0 to "
     "255) is set. Default 128."},
    {"set", "RULE",
     "mono: nonwhite sets every pixel that is not pure white, as masks does; threshold (the "
     "default) sets by --threshold."},
    {"invert", "", "mono: each bit flipped; grey: each level l becomes the highest less l."},
    {"dither", "METHOD",
     "mono and grey: none (the default), floyd-steinberg, atkinson or ordered."},
    {"rotate", "DEGREES", "Turns the picture clockwise by 90, 180 or 270 before it is placed."},
    {"flip", "h|v", "Mirrors the picture (after rotating): h left to right, v top to bottom."},
    {"values-per-line", "N", "C text: N values to a line. Default 16."},
    {"crlf", "", "Ends every line with CR LF instead of LF."},
    {"declare", "NAME",
     "Writes the values as a C declaration of the array NAME (uint8_t, uint16_t or uint32_t "
     "by the format) with NAME_WIDTH and NAME_HEIGHT beside it. One PICTURE a call."},
    {"header", "NAME",
     "Writes every PICTURE into one header NAME that compiles as C99 and C++17: an array "
     "named for each file (its name's stem), its size, and a table NAME of them in the "
     "order given."},
    {"binary", "", "Writes the raw bytes instead of C text."},
    {"no-companion", "", "The panelcast preset: does not create the empty OUTPUT_2."},
};

}  // namespace

QList<QCommandLineOption> EngineOptionsForHelp() {
  QList<QCommandLineOption> options;
  for (const OptionHelp& help : kOptionHelp) {
    if (!IsEngineOption(QString::fromLatin1(help.name))) continue;
    options.append(QCommandLineOption(QString::fromLatin1(help.name),
                                      QString::fromUtf8(help.description),
                                      QString::fromLatin1(help.valueName)));
  }
  return options;
}

QString PresetList() {
  QString text;
  for (const formats::Preset& preset : formats::AllPresets()) {
    text += QString::fromUtf8(preset.name.data(), static_cast<qsizetype>(preset.name.size()));
    text += QStringLiteral("\n    ");
    text += QString::fromUtf8(preset.options.data(), static_cast<qsizetype>(preset.options.size()));
    text += QStringLiteral("\n    ");
    text += QString::fromUtf8(preset.what.data(), static_cast<qsizetype>(preset.what.size()));
    text += u'\n';
  }
  return text;
}

bool EngineOptionTakesValue(const QString& name) {
  return Lists(formats::OptionsWithValue(), name);
}

bool IsEngineOption(const QString& name) {
  return EngineOptionTakesValue(name) || Lists(formats::OptionsWithoutValue(), name);
}

std::variant<SplitArguments, UsageError> SplitEngineOptions(const QStringList& arguments) {
  SplitArguments split;
  for (qsizetype at = 0; at < arguments.size(); ++at) {
    const QString& argument = arguments.at(at);
    if (argument == QStringLiteral("--")) {
      split.rest += arguments.mid(at);
      break;
    }
    if (!argument.startsWith(QStringLiteral("--"))) {
      split.rest += argument;
      continue;
    }
    const qsizetype equals = argument.indexOf(u'=');
    const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
    if (!IsEngineOption(name)) {
      split.rest += argument;
      continue;
    }
    split.engine.push_back("--" + name.toStdString());
    if (!EngineOptionTakesValue(name)) {
      if (equals >= 0) return UsageError{"--" + name + " takes no value."};
      continue;
    }
    if (equals >= 0) {
      split.engine.push_back(argument.mid(equals + 1).toStdString());
    } else if (at + 1 < arguments.size()) {
      split.engine.push_back(arguments.at(++at).toStdString());
    } else {
      return UsageError{"Missing value after '--" + name + "'."};
    }
  }
  return split;
}
