/*
 * Takes a picture through turning, placing and palette choice once, in the constructor, and then
 * makes the bytes or values of an output part on request. PutPacked and Values both pass
 * ArrayRows' composed rows through a fresh ArrayValues, so parts can be asked for in turn and
 * repeatedly. A palette part skips that path and is made from the colours the constructor settled.
 */
#include "convert/AreaArrays.h"

#include <algorithm>

#include "compose/Orient.h"
#include "convert/ArrayValues.h"
#include "palette/AutoPalette.h"

namespace {

using convert_options::ArrayKind;
using convert_options::ConvertOptions;
using convert_options::OutputArray;

bool IsOriented(const ConvertOptions& options) {
  return options.rotate != 0 || options.flipHorizontal || options.flipVertical;
}

// Rows of a band: about kBandPixels, and whole pages of every format (8 rows hold a whole
// number of pages of each), so that the bands' bytes follow one another as the area's do.
constexpr int kBandPixels = 1 << 14;
// Rounds up to a multiple of 8: width 300 gives 16384 / 300 = 54, so 56 rows, and a width above
// 16384 still gets 8.
int BandRows(int width) {
  const int rows = std::max(1, kBandPixels / std::max(width, 1));
  return (rows + 7) / 8 * 8;
}

std::optional<DecodedPicture> TurnedPicture(const DecodedPicture& picture,
                                            const ConvertOptions& options) {
  if (!IsOriented(options)) return std::nullopt;
  return Oriented(picture, options.rotate, options.flipHorizontal, options.flipVertical);
}

bool IsIndexed(const ConvertOptions& options) {
  return formats::FactsOf(options.encoding.format).kind == formats::PixelKind::kIndex;
}

}  // namespace

// The initializers depend on the members' declared order: source_ refers to turned_ or to the
// caller's picture, and both areas are built from source_. options is kept by reference too, so it
// must outlive this object.
AreaArrays::AreaArrays(const DecodedPicture& picture, const ConvertOptions& options,
                       COLORREF background)
    : options_(options),
      turned_(TurnedPicture(picture, options)),
      source_(turned_ ? *turned_ : picture),
      area_(source_, options.width.value_or(source_.Width()),
            options.height.value_or(source_.Height()), options.scale, background),
      overBlack_(source_, area_.Width(), area_.Height(), options.scale, MakeColorRef(0, 0, 0)),
      parts_(convert_options::OutputArraysOf(options)) {
  if (!IsIndexed(options)) return;
  colours_ = options.palette.colours;
  // The area's own colours, counted whole before the first index is made; a file the
  // front end did not read is taken so too.
  if (colours_.colours.empty()) {
    colours_ = palette::AutoPalette(area_.Whole(), convert_options::MostPaletteColours(options));
  }
}

// A palette without colours or an area without pixels succeeds without calling put.
bool AreaArrays::PutPacked(const OutputArray& part, const Put& put) const {
  const int width = Width();
  const int height = Height();
  if (part.kind == ArrayKind::kPalette) {
    return colours_.colours.empty() ||
           put(formats::Pack(PaletteValues(colours_, part.encoding), part.encoding));
  }
  if (width < 1 || height < 1) return true;
  ArrayValues values(part, options_, colours_, width);
  // Column bytes run down the full height, so bands of rows could not simply be joined.
  if (part.encoding.layout == formats::Layout::kColumns) {
    return put(formats::Pack(values.Next(ArrayRows(part, options_, area_, overBlack_, 0, height)),
                             part.encoding));
  }
  const int band = BandRows(width);
  for (int top = 0; top < height; top += band) {
    const int rows = std::min(band, height - top);
    // One ArrayValues serves all the bands, taken from the top without gaps, because its quantizer
    // continues from band to band. With width 300 and height 100 the bands have 56 and 44 rows.
    const formats::Levels levels =
        values.Next(ArrayRows(part, options_, area_, overBlack_, top, rows));
    if (!put(formats::Pack(levels, part.encoding))) return false;
  }
  return true;
}

// Found without composing anything, so a declaration can state its count before the values are
// written.
std::int64_t AreaArrays::PackedSize(const OutputArray& part) const {
  if (part.kind == ArrayKind::kPalette)
    return formats::PackedSize(colours_.Size(), 1, part.encoding);
  return formats::PackedSize(Width(), Height(), part.encoding);
}

formats::Levels AreaArrays::Values(const OutputArray& part) const {
  if (part.kind == ArrayKind::kPalette) return PaletteValues(colours_, part.encoding);
  ArrayValues values(part, options_, colours_, Width());
  return values.Next(ArrayRows(part, options_, area_, overBlack_, 0, Height()));
}
