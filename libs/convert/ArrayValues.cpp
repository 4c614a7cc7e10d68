/*
 * Turns composed rows into the values of one output part. ArrayRows first picks which colours and
 * alpha the part needs, then ArrayValues::Next quantizes them, either to the levels of the part's
 * encoding or to palette indices. Tricolour planes are split from those indices afterwards. The
 * quantizer lives as long as its ArrayValues, so bands must come in order from the top.
 */
#include "convert/ArrayValues.h"

#include <utility>

#include "palette/Planes.h"

namespace {

using convert_options::ArrayKind;

bool IsIndexed(const formats::Encoding& encoding) {
  return formats::FactsOf(encoding.format).kind == formats::PixelKind::kIndex;
}

formats::Levels LevelsOf(palette::Indices indices) {
  return {indices.width, indices.height, std::move(indices.values)};
}

}  // namespace

palette::Dither PaletteDither(formats::Dither dither) {
  switch (dither) {
    case formats::Dither::kNone:
      break;
    case formats::Dither::kFloydSteinberg:
      return palette::Dither::kFloydSteinberg;
    case formats::Dither::kAtkinson:
      return palette::Dither::kAtkinson;
    case formats::Dither::kOrdered:
      return palette::Dither::kOrdered;
  }
  return palette::Dither::kNone;
}

// Exactly one of levels_ and indices_ is filled, and Next chooses its path by that. The two
// tricolour planes always take indices, whatever their own encoding; an alpha plane or mask takes
// levels.
ArrayValues::ArrayValues(const convert_options::OutputArray& part,
                         const convert_options::ConvertOptions& options,
                         const palette::Palette& colours, int width)
    : part_(part), polarity_(options.polarity) {
  const bool indices = part.kind == ArrayKind::kBlackWhitePlane ||
                       part.kind == ArrayKind::kColourPlane ||
                       (part.kind == ArrayKind::kValues && IsIndexed(part.encoding));
  if (indices) {
    indices_.emplace(width, colours, PaletteDither(options.encoding.dither));
  } else {
    levels_.emplace(width, part.encoding);
  }
}

formats::Levels ArrayValues::Next(const PlacedRows& band) {
  if (levels_) return levels_->Next(band.colours, band.alpha);
  palette::Indices indices = indices_->Next(band.colours);
  if (part_.kind == ArrayKind::kValues) return LevelsOf(std::move(indices));
  // Both planes are split from the band, but only the one this part stands for is returned.
  palette::TricolourPlanes planes = palette::SplitTricolour(indices, polarity_);
  return LevelsOf(
      std::move(part_.kind == ArrayKind::kBlackWhitePlane ? planes.blackWhite : planes.colour));
}

PlacedRows ArrayRows(const convert_options::OutputArray& part,
                     const convert_options::ConvertOptions& options, const PlacedArea& area,
                     const PlacedArea& overBlack, int firstRow, int rows) {
  if (part.kind == ArrayKind::kAlphaPlane || part.kind == ArrayKind::kMask) {
    return area.RowsWithAlpha(firstRow, rows);
  }
  // The facts come from the options' format, not the part's encoding, since they decide how the
  // main values treat alpha.
  const formats::PixelFormatFacts& facts = formats::FactsOf(options.encoding.format);
  if (part.kind == ArrayKind::kValues) {
    if (facts.alphaPlaneBits > 0 ||
        (facts.HasAlphaField() && options.encoding.alpha == formats::AlphaMode::kKeep)) {
      return area.PictureRows(firstRow, rows);
    }
    // Composing over black scales a colour by its alpha, which is what premultiplied means: 200 at
    // alpha 128 of 255 becomes about 100.
    if (facts.HasAlphaField() && options.encoding.alpha == formats::AlphaMode::kPremultiplied) {
      return overBlack.RowsWithAlpha(firstRow, rows);
    }
    if (facts.ReadsPictureAlpha()) return area.RowsWithAlpha(firstRow, rows);
  }
  // Everything else, tricolour planes included, gets colours over the background and an empty
  // alpha.
  return {area.Rows(firstRow, rows), {}};
}

formats::Levels PaletteValues(const palette::Palette& colours, const formats::Encoding& encoding) {
  return formats::Quantize(palette::PaletteArea(colours), encoding);
}
