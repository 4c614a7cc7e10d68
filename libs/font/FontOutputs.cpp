#include "font/FontOutputs.h"

#include <utility>

#include "font/GfxFont.h"
#include "font/GlyphSetText.h"
#include "font/U8g2Font.h"
#include "font/VlwFont.h"
#include "formats/DeclaredName.h"

namespace font {

namespace {

// An identifier from the font file's name before its first dot: "DejaVuSans" of
// DejaVuSans.ttf, "font_6x13" of 6x13.pcf.gz.
std::string StemName(std::string_view fileName) {
  std::string stem;
  for (const char c : fileName.substr(0, fileName.find('.'))) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    stem += letter || (c >= '0' && c <= '9') ? c : '_';
  }
  const bool startsWell =
      !stem.empty() && !(stem.front() >= '0' && stem.front() <= '9') && stem.front() != '_';
  return startsWell ? stem : "font_" + stem;
}

}  // namespace

std::variant<std::vector<char32_t>, CharsFileNotUtf8> CodePointsAsked(
    const FontOptions& options, std::span<const std::string> charsFileTexts) {
  if (!options.CharactersGiven()) return PrintableAscii();
  std::vector<char32_t> codePoints = options.codePoints;
  for (std::size_t file = 0; file < charsFileTexts.size(); ++file) {
    const std::string_view text = charsFileTexts[file];
    const auto decoded = DecodeUtf8(text.substr(0, kMaxCharsFileBytes));
    if (const auto* wrong = std::get_if<NotUtf8>(&decoded)) return CharsFileNotUtf8{file, *wrong};
    const auto shown = ShownCodePoints(std::get<std::vector<char32_t>>(decoded));
    codePoints.insert(codePoints.end(), shown.begin(), shown.end());
  }
  return SortedOnce(std::move(codePoints));
}

std::string OutputName(const FontOptions& options, std::string_view fontFileName, int pixels) {
  if (!options.header.empty()) return options.header;
  if (!options.declare.empty()) return options.declare;
  const std::string name = StemName(fontFileName) + "_" + std::to_string(pixels);
  return formats::WhyNotDeclarable("--declare", name) ? "font_" + std::to_string(pixels) : name;
}

std::variant<std::string, FontError> WriteFontOutput(const GlyphSet& set,
                                                     const FontOptions& options,
                                                     std::string_view name) {
  switch (options.output) {
    case FontOutput::kBinary:
      return GlyphSetBytes(set, options.encoding);
    case FontOutput::kGfx:
      return GfxFontText(set, name, options.style);
    case FontOutput::kU8g2:
      return U8g2FontText(set, name, options.style);
    case FontOutput::kVlw:
      return VlwFontBytes(set);
    case FontOutput::kGlyphSet:
      break;
  }
  // --declare as --header: a text that compiles on its own and when included twice.
  return GlyphSetText(set, options.encoding, name, true, options.style,
                      {options.compression, options.rowIndex});
}

}  // namespace font
