#include "convert/Convert.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "common/IncludeGuard.h"
#include "compose/Orient.h"
#include "compose/PlacedArea.h"
#include "compress/Compress.h"
#include "compress/Definitions.h"
#include "compressed_text/CompressedText.h"
#include "convert/AreaArrays.h"
#include "convert/ArrayValues.h"
#include "convert/ShownArrays.h"
#include "convert_options/OutputArrays.h"
#include "decode/DecodePicture.h"
#include "formats/DeclaredName.h"
#include "formats/Encode.h"
#include "formats/FormatText.h"
#include "masks/RowMaskEncoder.h"
#include "palette/AutoPalette.h"
#include "palette/Quantize.h"
#include "rgb565/Rgb565Text.h"

// --size is refused where the decode step would refuse the picture: one limit for both.
// A fuzzing build lowers the decode step's limit alone, for the fuzzer's sake.
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
static_assert(convert_options::kMaxAreaPixels == (std::int64_t{kPictureMemoryLimitMiB} << 20) / 4);
#endif

namespace {

using convert_options::ConvertOptions;
using convert_options::Output;

bool IsOriented(const ConvertOptions& options) {
  return options.rotate != 0 || options.flipHorizontal || options.flipVertical;
}

// Whether the area shows the picture from its top-left corner, at its own size.
bool IsCornerPlaced(const ConvertOptions& options) {
  return options.scale.resize == Resize::kNone && options.scale.anchor == Anchor::kTopLeft;
}

COLORREF BackgroundOf(const ConvertOptions& options, COLORREF defaultBackground) {
  return options.backgroundGiven ? options.background : defaultBackground;
}

// maskcraft's encoder reads the picture itself: a pixel outside it is set, and alpha is
// not looked at. Black where the picture does not reach gives it the same pixels.
PaintedArea MasksArea(const DecodedPicture& picture) {
  PaintedArea area(kMaskSize, kMaskSize, MakeColorRef(0, 0, 0));
  area.DrawOpaque(picture);
  return area;
}

// The values of an area as the display shows them.
class ShownLevels : public PixelSource {
 public:
  ShownLevels(const formats::Levels& levels, const formats::Encoding& encoding)
      : levels_(levels), encoding_(encoding) {}
  COLORREF ColorAt(int x, int y) const override {
    if (IsOutside(x, y, levels_.width, levels_.height)) return kInvalidColor;
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(levels_.width) +
                           static_cast<std::size_t>(x);
    return formats::ShownColor(levels_.values[at], encoding_);
  }

 private:
  const formats::Levels& levels_;
  const formats::Encoding& encoding_;
};

// Pixels given row after row, as a picture.
class ColoursOf : public PixelSource {
 public:
  ColoursOf(const std::vector<COLORREF>& colours, int width, int height)
      : colours_(colours), width_(width), height_(height) {}
  COLORREF ColorAt(int x, int y) const override {
    if (IsOutside(x, y, width_, height_)) return kInvalidColor;
    return colours_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(x)];
  }

 private:
  const std::vector<COLORREF>& colours_;
  int width_;
  int height_;
};

// A composed area's pixels as an index format shows them: each the colour of its index
// in the palette, the options' or the area's own.
PaintedArea ShownIndices(const PictureArea& area, const ConvertOptions& options) {
  const palette::Palette colours =
      options.palette.colours.colours.empty()
          ? palette::AutoPalette(area, convert_options::MostPaletteColours(options))
          : options.palette.colours;
  const palette::Indices indices =
      palette::Quantize(area, colours, PaletteDither(options.encoding.dither));
  std::vector<COLORREF> pixels;
  for (const std::uint32_t index : indices.values) {
    pixels.push_back(colours[static_cast<int>(index)]);
  }
  PaintedArea shown(indices.width, indices.height, kWhite);
  shown.DrawOpaque(ColoursOf(pixels, indices.width, indices.height));
  return shown;
}

std::string JoinedLines(const std::vector<std::string>& lines, std::string_view lineEnd) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(lineEnd);
  return text;
}

using convert_options::ArrayKind;
using convert_options::OutputArray;

std::size_t UnitBytes(const OutputArray& part, const ConvertOptions& options) {
  return formats::ArrayUnitBytes(part.encoding, options.placement);
}

// One part's values as lines of text, each band's written to sink as it comes.
bool PutValueLines(const AreaArrays& area, const OutputArray& part, const ConvertOptions& options,
                   std::size_t unitBytes, std::string_view indent, TextSink& sink) {
  formats::ValueLines lines(unitBytes, options.style, indent);
  std::string text;
  const bool complete = area.PutPacked(part, [&](const std::vector<std::uint8_t>& bytes) {
    text.clear();
    lines.Append(bytes, text);
    return sink.Write(text);
  });
  if (!complete) return false;
  text.clear();
  lines.Finish(text);
  return text.empty() || sink.Write(text);
}

// The plain C text: the first part's values alone, each other part's after a comment line
// that names it.
bool PutPlainArrays(const AreaArrays& area, const ConvertOptions& options, TextSink& sink) {
  for (const OutputArray& part : area.OutputArrays()) {
    if (!part.comment.empty()) {
      std::string line = "// ";
      line.append(part.comment).append(options.style.lineEnd);
      if (!sink.Write(line)) return false;
    }
    if (!PutValueLines(area, part, options, UnitBytes(part, options), "", sink)) return false;
  }
  return true;
}

// One part's declared array (a palette's after its NAME_PALETTE_COUNT): opening, values
// and closing; its extern declaration alone.
bool PutDeclaredArray(std::string_view name, const AreaArrays& area, const OutputArray& part,
                      const ConvertOptions& options, TextSink& sink) {
  if (part.kind == ArrayKind::kPalette && options.arrays != formats::ArrayForm::kDefinition &&
      !sink.Write(formats::PaletteCountLine(name, area.Colours().Size(), options.style))) {
    return false;
  }
  std::string arrayName(name);
  arrayName.append(part.suffix);
  const std::int64_t units =
      area.PackedSize(part) / static_cast<std::int64_t>(UnitBytes(part, options));
  if (!sink.Write(formats::ArrayOpening(arrayName, units, part.encoding, options.style,
                                        options.placement, options.arrays))) {
    return false;
  }
  if (options.arrays == formats::ArrayForm::kExtern) return true;
  return PutValueLines(area, part, options, UnitBytes(part, options), formats::kDeclaredIndent,
                       sink) &&
         sink.Write(formats::ArrayClosing(options.style));
}

// A picture's declared arrays: NAME_WIDTH and NAME_HEIGHT, then each part's array.
bool PutDeclaration(std::string_view name, const AreaArrays& area, const ConvertOptions& options,
                    TextSink& sink) {
  if (options.arrays != formats::ArrayForm::kDefinition &&
      !sink.Write(formats::SizeLines(name, area.Width(), area.Height(), options.style))) {
    return false;
  }
  for (const OutputArray& part : area.OutputArrays()) {
    if (!PutDeclaredArray(name, area, part, options, sink)) return false;
  }
  return true;
}

// A declaration's text around it: its own include guard, unless it is a source file's
// definition.
bool PutGuarded(const std::string& name, const ConvertOptions& options, TextSink& sink,
                const std::function<bool()>& inside) {
  if (options.arrays == formats::ArrayForm::kDefinition) return inside();
  return sink.Write(IncludeGuardOpening(name, options.style.lineEnd)) && inside() &&
         sink.Write(IncludeGuardClosing(options.style.lineEnd));
}

// The rows a row index indexes, as the layout lays the area's bytes out: the rows, the
// page rows of pages, the columns.
std::vector<std::size_t> IndexedRows(int width, int height, const formats::Encoding& encoding) {
  const auto total = static_cast<std::size_t>(formats::PackedSize(width, height, encoding));
  std::size_t count = static_cast<std::size_t>(height);
  if (encoding.layout == formats::Layout::kColumns) count = static_cast<std::size_t>(width);
  if (encoding.layout == formats::Layout::kPages) {
    const int perPage = 8 / formats::FactsOf(encoding.format).bitsPerPixel;
    count = static_cast<std::size_t>((height + perPage - 1) / perPage);
  }
  return compress::EqualRows(count, total / count);
}

// A part's packed bytes, held whole, as the options' scheme stores them: compressing
// takes the whole array, which the memory budget holds (WhyAreaNotHeld). The parts are
// compressed one after another, each let go before the next, the values the largest.
compress::Compressed CompressedArrayOf(const AreaArrays& area, const OutputArray& part,
                                       const ConvertOptions& options) {
  std::vector<std::uint8_t> bytes;
  // Held once at its size: grown by doubling it would take half as much again, and more
  // while each growth copies.
  bytes.reserve(static_cast<std::size_t>(area.PackedSize(part)));
  area.PutPacked(part, [&](const std::vector<std::uint8_t>& band) {
    bytes.insert(bytes.end(), band.begin(), band.end());
    return true;
  });
  const compress::UnitSize unit =
      compress::UnitSizeForBits(formats::FactsOf(part.encoding.format).bitsPerPixel);
  const std::vector<std::size_t> rows =
      options.rowIndex ? IndexedRows(area.Width(), area.Height(), part.encoding)
                       : std::vector<std::size_t>();
  return compress::Compress(options.compression, bytes, unit, rows);
}

// What a header's table tells of a picture's first array.
struct FirstStored {
  std::size_t size = 0;
  compress::Scheme scheme = compress::Scheme::kNone;
};

// A picture's compressed declaration. One array stands as ever, its sizes after its
// comment; several as the uncompressed arrays do, NAME_WIDTH and NAME_HEIGHT before them
// all, each pixel array compressed on its own and a palette as it is, which the firmware
// reads directly. Nothing when the sink failed.
std::optional<FirstStored> PutCompressedDeclaration(std::string_view name, const AreaArrays& area,
                                                    const ConvertOptions& options, TextSink& sink) {
  const std::vector<OutputArray>& parts = area.OutputArrays();
  if (parts.size() == 1) {
    const compress::Compressed compressed = CompressedArrayOf(area, parts.front(), options);
    if (!compressed_text::PutCompressedDeclaration(name, area.Width(), area.Height(), compressed,
                                                   options.style, options.placement, options.arrays,
                                                   sink)) {
      return std::nullopt;
    }
    return FirstStored{compressed.bytes.size(), compressed.scheme};
  }
  if (options.arrays != formats::ArrayForm::kDefinition &&
      !sink.Write(formats::SizeLines(name, area.Width(), area.Height(), options.style))) {
    return std::nullopt;
  }
  FirstStored first;
  for (const OutputArray& part : parts) {
    if (part.kind == ArrayKind::kPalette) {
      if (!PutDeclaredArray(name, area, part, options, sink)) return std::nullopt;
      continue;
    }
    const compress::Compressed compressed = CompressedArrayOf(area, part, options);
    std::string arrayName(name);
    arrayName.append(part.suffix);
    if (!compressed_text::PutCompressedBeside(arrayName, compressed, options.style,
                                              options.placement, options.arrays, sink)) {
      return std::nullopt;
    }
    if (&part == &parts.front()) first = {compressed.bytes.size(), compressed.scheme};
  }
  return first;
}

// The plain C text of compressed parts: each part's line that names it, as the
// uncompressed text has it, and then its compressed comment and bytes; a palette's values
// as they are.
bool PutCompressedPlain(const AreaArrays& area, const ConvertOptions& options, TextSink& sink) {
  for (const OutputArray& part : area.OutputArrays()) {
    if (!part.comment.empty()) {
      std::string line = "// ";
      line.append(part.comment).append(options.style.lineEnd);
      if (!sink.Write(line)) return false;
    }
    const bool complete =
        part.kind == ArrayKind::kPalette
            ? PutValueLines(area, part, options, UnitBytes(part, options), "", sink)
            : compressed_text::PutCompressedValues(CompressedArrayOf(area, part, options),
                                                   options.style, sink);
    if (!complete) return false;
  }
  return true;
}

// The compressed arrays of area in the output the options name. --binary holds one array
// alone: a rule refuses several, which nothing would tell apart.
bool PutCompressedArray(const AreaArrays& area, const ConvertOptions& options, TextSink& sink) {
  if (options.output == Output::kBinary) {
    const compress::Compressed compressed =
        CompressedArrayOf(area, area.OutputArrays().front(), options);
    return sink.Write(std::string_view(reinterpret_cast<const char*>(compressed.bytes.data()),
                                       compressed.bytes.size()));
  }
  if (options.declare.empty()) return PutCompressedPlain(area, options, sink);
  return PutGuarded(options.declare, options, sink, [&] {
    return PutCompressedDeclaration(options.declare, area, options, sink).has_value();
  });
}

// The area's parts in the output the options name, other than the two tools' texts: raw
// bytes one part after another, an XBM file, plain or declared C text.
bool PutArray(const AreaArrays& area, const ConvertOptions& options, TextSink& sink) {
  if (options.Compresses()) return PutCompressedArray(area, options, sink);
  switch (options.output) {
    case Output::kBinary:
      for (const OutputArray& part : area.OutputArrays()) {
        const bool complete = area.PutPacked(part, [&](const std::vector<std::uint8_t>& bytes) {
          return sink.Write(
              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        });
        if (!complete) return false;
      }
      return true;
    case Output::kXbm: {
      const std::string name = options.declare.empty() ? "picture" : options.declare;
      return sink.Write(formats::XbmOpening(name, area.Width(), area.Height(), options.style)) &&
             PutValueLines(area, area.OutputArrays().front(), options, 1, formats::kDeclaredIndent,
                           sink) &&
             sink.Write(formats::ArrayClosing(options.style));
    }
    default:
      if (options.declare.empty()) return PutPlainArrays(area, options, sink);
      return PutGuarded(options.declare, options, sink,
                        [&] { return PutDeclaration(options.declare, area, options, sink); });
  }
}

// The size of a picture of width x height once the options turn it.
std::pair<std::int64_t, std::int64_t> TurnedSize(const ConvertOptions& options, int width,
                                                 int height) {
  if (options.rotate == 90 || options.rotate == 270) return {height, width};
  return {width, height};
}

// The fault of a picture that --resize would scale past the scaler's side: filling an
// area with a picture far longer than it is wide.
std::optional<convert_options::OptionFault> WhyNotScalable(const ConvertOptions& options, int width,
                                                           int height) {
  if (options.scale.resize == Resize::kNone || !options.width || !options.height) {
    return std::nullopt;
  }
  const auto [turnedWidth, turnedHeight] = TurnedSize(options, width, height);
  const PlacedPicture placed = Place(turnedWidth, turnedHeight, *options.width, *options.height,
                                     options.scale.resize, options.scale.anchor);
  if (IsScalable(placed)) return std::nullopt;
  return convert_options::PictureNotScaled{
      std::string(NameOfChoice(kResizeNames, options.scale.resize)), placed.width, placed.height,
      kMaxScaledSide};
}

// What each picture's arrays add to its name in a header, so that no picture takes a
// name another's arrays declare: each array's suffix and a palette's NAME_PALETTE_COUNT,
// and where they are compressed the definitions' suffixes of each compressed array.
std::vector<std::string> HeaderSuffixes(const ConvertOptions& options) {
  std::vector<std::string> suffixes;
  for (const OutputArray& array : convert_options::OutputArraysOf(options)) {
    if (!array.suffix.empty()) suffixes.emplace_back(array.suffix);
    if (array.kind == ArrayKind::kPalette) {
      suffixes.emplace_back(formats::kPaletteCountSuffix);
      continue;
    }
    if (!options.Compresses()) continue;
    for (const std::string_view defined : compress::DefinedSuffixes()) {
      suffixes.push_back(std::string(array.suffix).append(defined));
    }
  }
  return suffixes;
}

std::vector<std::string> NamesInHeader(std::span<const std::string> fileNames,
                                       const ConvertOptions& options) {
  const std::vector<std::string> owned = HeaderSuffixes(options);
  const std::vector<std::string_view> suffixes(owned.begin(), owned.end());
  const std::span<const std::string_view> taken =
      options.Compresses() ? compress::DecoderNames() : std::span<const std::string_view>();
  return formats::HeaderNames(options.header, fileNames, {suffixes, taken});
}

// A header of compressed arrays: each named apart from the names its arrays add and from
// the decoders' own, and its table with each picture's first array, its size and scheme.
bool PutCompressedHeader(std::span<const NamedPicture> pictures,
                         std::span<const std::string> fileNames, const ConvertOptions& options,
                         COLORREF defaultBackground, TextSink& sink) {
  const std::vector<std::string> names = NamesInHeader(fileNames, options);
  const std::string_view first = convert_options::OutputArraysOf(options).front().suffix;
  std::vector<compressed_text::HeaderArray> arrays;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const AreaArrays area(*pictures[i].picture, options, BackgroundOf(options, defaultBackground));
    const auto stored = PutCompressedDeclaration(names[i], area, options, sink);
    if (!stored || !sink.Write(options.style.lineEnd)) return false;
    const std::string data = first.empty() ? std::string() : names[i] + std::string(first);
    arrays.push_back({names[i], area.Width(), area.Height(), stored->size, stored->scheme, data});
  }
  return sink.Write(compressed_text::CompressedHeaderClosing(options.header, arrays, options.style,
                                                             options.arrays));
}

}  // namespace

PaintedArea ConvertedArea(const DecodedPicture& picture, const ConvertOptions& options,
                          COLORREF defaultBackground) {
  if (options.output == Output::kMasks) return MasksArea(picture);
  return AreaArrays(picture, options, BackgroundOf(options, defaultBackground)).Composed();
}

PaintedArea ShownArea(const PictureArea& area, const ConvertOptions& options,
                      std::span<const std::uint8_t> alpha) {
  if (formats::FactsOf(options.encoding.format).kind == formats::PixelKind::kIndex) {
    return ShownIndices(area, options);
  }
  const formats::Levels levels = formats::Quantize(area, options.encoding, alpha);
  PaintedArea shown(levels.width, levels.height, kWhite);
  shown.DrawOpaque(ShownLevels(levels, options.encoding));
  return shown;
}

PaintedArea ShownConversion(const DecodedPicture& picture, const ConvertOptions& options,
                            COLORREF defaultBackground) {
  if (options.output == Output::kMasks) return ShownArea(MasksArea(picture), options);
  const AreaArrays area(picture, options, BackgroundOf(options, defaultBackground));
  std::vector<formats::Levels> parts;
  for (const OutputArray& part : area.OutputArrays()) parts.push_back(area.Values(part));
  // Where the picture is transparent the display shows what lies under it: the
  // background as show draws it, which no kept alpha lets the options change.
  const auto pixels = ShownPixels(options, parts, area.Colours(), options.background);
  PaintedArea shown(area.Width(), area.Height(), kWhite);
  if (const auto* colours = std::get_if<std::vector<COLORREF>>(&pixels)) {
    shown.DrawOpaque(ColoursOf(*colours, area.Width(), area.Height()));
  }
  return shown;
}

std::optional<convert_options::OptionFault> WhyNotConvertible(const DecodedPicture& picture,
                                                              const ConvertOptions& options) {
  if (auto why = convert_options::WhyPictureNotTurned(options, picture.Width(), picture.Height())) {
    return why;
  }
  // A turn keeps the number of pixels, and the area is the picture's own without --size.
  if (auto why = convert_options::WhyAreaNotHeld(options, options.width.value_or(picture.Width()),
                                                 options.height.value_or(picture.Height()))) {
    return why;
  }
  return WhyNotScalable(options, picture.Width(), picture.Height());
}

bool WriteConvertedText(const DecodedPicture& picture, const ConvertOptions& options,
                        COLORREF defaultBackground, TextSink& sink) {
  // The two tools' texts come from their own encoders, so that they stay theirs exactly.
  if (options.output == Output::kMasks) {
    return sink.Write(JoinedLines(EncodeRowMasks(picture), options.style.lineEnd));
  }
  const AreaArrays area(picture, options, BackgroundOf(options, defaultBackground));
  if (options.output == Output::kRgb565Stream) return sink.Write(Rgb565Text(area.Composed()));
  return PutArray(area, options, sink);
}

std::string ConvertedText(DecodedPicture picture, const ConvertOptions& options,
                          COLORREF defaultBackground) {
  StringTextSink text;
  WriteConvertedText(picture, options, defaultBackground, text);
  return std::move(text.text);
}

bool WriteConvertedHeader(std::span<const NamedPicture> pictures, const ConvertOptions& options,
                          COLORREF defaultBackground, TextSink& sink) {
  if (options.arrays != formats::ArrayForm::kDefinition &&
      !sink.Write(formats::HeaderOpening(options.header, options.style))) {
    return false;
  }
  std::vector<std::string> fileNames;
  for (const NamedPicture& named : pictures) fileNames.push_back(named.fileName);
  if (options.Compresses()) {
    return PutCompressedHeader(pictures, fileNames, options, defaultBackground, sink);
  }
  // Each picture's arrays beside its values take names of their own: "logo_palette" of
  // logo.png must not become the array of a picture logo_palette.png.
  const std::vector<std::string> names = NamesInHeader(fileNames, options);
  std::vector<formats::HeaderArray> arrays;
  // The table points at each picture's first array, a plane's where there are planes.
  const std::string_view first = convert_options::OutputArraysOf(options).front().suffix;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const auto size =
        WriteConvertedDeclaration(names[i], *pictures[i].picture, options, defaultBackground, sink);
    if (!size || !sink.Write(options.style.lineEnd)) return false;
    arrays.push_back({names[i], size->width, size->height, names[i] + std::string(first)});
  }
  return sink.Write(formats::HeaderClosing(options.header, arrays, options.encoding, options.style,
                                           options.placement, options.arrays));
}

std::string ConvertedHeader(std::span<const NamedPicture> pictures, const ConvertOptions& options,
                            COLORREF defaultBackground) {
  StringTextSink text;
  WriteConvertedHeader(pictures, options, defaultBackground, text);
  return std::move(text.text);
}

std::optional<AreaSize> WriteConvertedDeclaration(std::string_view name,
                                                  const DecodedPicture& picture,
                                                  const ConvertOptions& options,
                                                  COLORREF defaultBackground, TextSink& sink) {
  const AreaArrays area(picture, options, BackgroundOf(options, defaultBackground));
  if (!PutDeclaration(name, area, options, sink)) return std::nullopt;
  return AreaSize{area.Width(), area.Height()};
}

DecodeRegion NeededRegion(const ConvertOptions& options) {
  if (options.output == Output::kMasks) return {kMaskSize, kMaskSize};
  if (!IsOriented(options) && IsCornerPlaced(options) && options.width && options.height) {
    return {*options.width, *options.height};
  }
  return {std::numeric_limits<long long>::max(), std::numeric_limits<long long>::max()};
}
