#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "common/ColorRef.h"
#include "common/FrameSelection.h"
#include "common/ScaleChoices.h"
#include "compress/Scheme.h"
#include "convert_options/OptionFault.h"
#include "formats/Encoding.h"
#include "formats/FormatText.h"
#include "palette/Palette.h"
#include "palette/Planes.h"
#include "rgb565/DefaultBackground.h"

namespace convert_options {

// What the text is: the engine's own forms, or one of the two exact tools' texts.
enum class Output {
  kCText,         // plain C text, or declared with --declare, or a header with --header
  kBinary,        // --binary: the packed bytes
  kXbm,           // an XBM file (mono, rows, lsb only)
  kMasks,         // preset maskcraft: exactly `displaytools masks`' text
  kRgb565Stream,  // preset panelcast: exactly `displaytools rgb565`'s text and companion
};

// How the C text names its array.
enum class Declaration {
  kPlain,     // values alone
  kDeclared,  // --declare NAME
  kHeader,    // --header NAME
};

// --palette: the colours an index format's values stand for.
struct PaletteChoice {
  // "auto", a named palette's name (palette/NamedPalettes.h), or a FILE's path as given:
  // a name is never taken for a file of that name.
  std::string name = "auto";
  bool file = false;
  // The colours: a named palette's as the reader sets them, a file's once the front end
  // has read it (ReadPaletteFile of libs/convert); none for auto, which the picture makes.
  palette::Palette colours;

  bool Auto() const { return !file && name == "auto"; }
};

// Every option of `convert`, `show --format` and `--check` with a format, as read from
// the command line or set by the web page.
struct ConvertOptions {
  formats::Encoding encoding;
  Output output = Output::kCText;
  formats::TextStyle style;
  std::optional<int> width, height;           // --size WxH; the picture's own size when absent
  COLORREF background = kStandardButtonFace;  // --background RRGGBB
  bool backgroundGiven = false;               // else the front end's default background
  int rotate = 0;                             // --rotate 90|180|270, clockwise
  bool flipHorizontal = false;                // --flip h (after rotating)
  bool flipVertical = false;                  // --flip v
  ScaleChoices scale;                         // --resize, --anchor, --filter
  std::string declare;                        // --declare NAME
  std::string header;                         // --header NAME
  bool companion = true;                      // --no-companion, for the panelcast preset
  formats::ArrayPlacement placement;          // --array-type, --attribute, --section, --align
  PaletteChoice palette;                      // --palette, for the index formats
  formats::PixelFormat paletteFormat = formats::PixelFormat::kRgb565;  // --palette-format
  bool planes = false;              // --planes: a tricolour panel's two planes, not indices
  palette::PlanePolarity polarity;  // --invert-plane bw|colour
  bool mask = false;                // --mask: a 1-bit array of where the picture is opaque
  // --frames all|N|A-B: an animation's frames, each an array of its own; none: the
  // picture as it is, an animation's first frame.
  std::optional<FrameSelection> frames;
  // --compress: the array stored by a scheme that a decoder of the firmware reads
  // (libs/compress); --row-index: with an index of where each row's codes begin.
  compress::Compression compression = compress::Compression::kNone;
  bool rowIndex = false;
  // The front end's, not an option: static arrays, or with a source file apart the
  // header's extern declarations and the source's definitions.
  formats::ArrayForm arrays = formats::ArrayForm::kStatic;

  bool Compresses() const { return compression != compress::Compression::kNone; }

  Declaration DeclarationOf() const {
    if (!header.empty()) return Declaration::kHeader;
    return declare.empty() ? Declaration::kPlain : Declaration::kDeclared;
  }
};

// The most colours the index format of options holds: 2 to the power of its bits.
int MostPaletteColours(const ConvertOptions& options);

// The largest area --size takes: the decode step's memory limit, 1024 MiB at 32 bits a
// pixel (libs/convert holds the two equal), room for 16384 x 16384.
inline constexpr std::int64_t kMaxAreaPixels = (std::int64_t{1024} << 20) / 4;

// Rows and pages are composed and encoded a band of rows at a time, so that their memory
// does not grow with the area. The columns layout holds the whole area, and so does
// --palette auto, which counts the area's colours before the first index is made; a
// turned picture (--rotate, --flip) is held twice while it turns; a few bytes a pixel
// each: up to this many pixels, 4096 x 4096, which take about 256 MB.
inline constexpr std::int64_t kMaxHeldPixels = std::int64_t{1} << 24;
// Whether the options hold the whole area: the columns layout, or --palette auto.
bool HoldsArea(const ConvertOptions& options);
// A compressed array is compressed whole, so its packed bytes are held whole too, to the
// same budget: a few bytes a pixel at most, and the schemes' codes beside them. The
// arrays of a picture are compressed one after another, each let go before the next, so
// that the budget is the values' (no plane, alpha plane or mask takes more a pixel).
// An area of width x height that the options hold past that budget, or a compressed one;
// nothing when it fits, or is not held. ReadConvertOptions asks it of --size, the front ends of a
// picture's own size once it is decoded (libs/convert).
std::optional<OptionFault> WhyAreaNotHeld(const ConvertOptions& options, std::int64_t width,
                                          std::int64_t height);
// The same for a picture of width x height that the options turn.
std::optional<OptionFault> WhyPictureNotTurned(const ConvertOptions& options, std::int64_t width,
                                               std::int64_t height);

// Applies the options in order, a later one overriding an earlier (a preset sets its
// group where it stands). arguments are the options alone, each "--name" followed by its
// value where it takes one; the files and -o are the front end's. The fault when one is
// wrong: an unknown option or value, a size past the memory limit, an option given that
// does not apply to the format, layout, set rule, output or declaration the options come
// to (OptionTable.h), a choice in effect that does not apply so, ... maskcraft, panelcast
// and xbm stand for a fixed text: they start afresh, and an option after them that the
// text cannot hold does not apply to it.
std::variant<ConvertOptions, OptionFault> ReadConvertOptions(
    std::span<const std::string> arguments);

// The same without asking whether each option applies: the options as they stand, for
// the web page, which enables its controls by what applies to them (ApplyingTo).
std::variant<ConvertOptions, OptionFault> ReadConvertSettings(
    std::span<const std::string> arguments);

}  // namespace convert_options
