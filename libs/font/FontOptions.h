#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "compress/Scheme.h"
#include "font/RenderGlyphs.h"
#include "formats/Encoding.h"
#include "formats/FormatText.h"

namespace font {

// What the output is: the project's own glyph set, as C text or bytes, or one of the
// font structures that firmware already draws with.
enum class FontOutput {
  kGlyphSet,  // C text: --declare NAME, or --header NAME with an include guard
  kBinary,    // --binary: the glyph set's bytes, little-endian (docs/fonts.md)
  kGfx,       // --preset gfx: GFXfont and GFXglyph
  kU8g2,      // --preset u8g2: the monochrome display library's font array
  kVlw,       // --preset vlw: the smooth-font file of the common TFT library
};

// Whether a glyph set's levels can take the format: mono and the grey formats, levels of
// coverage.
inline bool IsGlyphFormat(formats::PixelFormat format) {
  const formats::PixelKind kind = formats::FactsOf(format).kind;
  return kind == formats::PixelKind::kSet || kind == formats::PixelKind::kGrey;
}

// Every option of `displaytools font`, as the command line and the web page give them.
struct FontOptions {
  int face = 0;  // --face N, of a collection
  RenderOptions render;
  std::vector<char32_t> codePoints;     // --chars and --range, as given
  std::vector<std::string> charsFiles;  // --chars-file: the front end reads them
  // How each glyph's bitmap lies in memory: the format (mono, grey2, grey4, grey8) and
  // the engine's layout and bit order.
  formats::Encoding encoding;
  FontOutput output = FontOutput::kGlyphSet;
  std::string declare;  // --declare NAME
  std::string header;   // --header NAME
  formats::TextStyle style;
  // --compress: the glyph set's bitmaps stored by a scheme that a decoder of the firmware
  // reads; --row-index: each glyph's bitmap its own row, decoded alone.
  compress::Compression compression = compress::Compression::kNone;
  bool rowIndex = false;

  bool charsGiven = false;  // --chars or --range

  // Whether any of --chars, --range and --chars-file was given: printable ASCII if not.
  bool CharactersGiven() const { return charsGiven || !charsFiles.empty(); }
};

// Printable ASCII, the characters of a glyph set unless others are asked for.
std::vector<char32_t> PrintableAscii();

// Applies the options in order, a later one overriding an earlier; the usage error's
// text when one is wrong, one sentence without a full stop. arguments are the options
// alone, each "--name" followed by its value where it takes one.
std::variant<FontOptions, std::string> ReadFontOptions(std::span<const std::string> arguments);

std::span<const std::string_view> FontOptionsWithValue();
std::span<const std::string_view> FontOptionsWithoutValue();

// Each --preset by name, with the options it fixes and so refuses to be given after it.
struct FontPresetFacts {
  std::string_view name;
  std::span<const std::string_view> fixed;
};
std::vector<FontPresetFacts> FontPresets();

}  // namespace font
