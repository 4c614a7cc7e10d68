#pragma once

#include <optional>

#include "compose/PlacedArea.h"
#include "convert_options/ConvertOptions.h"
#include "convert_options/OutputArrays.h"
#include "formats/Encode.h"
#include "palette/Palette.h"
#include "palette/Quantize.h"

// The values of one part of a picture's output (convert_options/OutputArrays.h), a band of rows
// at a time from the top, each band's the whole area's: the format's values (an index
// format's the palette's nearest colours, dithered as the palette core dithers), a
// tricolour panel's planes of those indices, the alpha plane's levels, the mask's bits.
class ArrayValues {
 public:
  // colours: the index format's palette; width: the area's.
  ArrayValues(const convert_options::OutputArray& part,
              const convert_options::ConvertOptions& options, const palette::Palette& colours,
              int width);
  // The values of the rows below the previous band's, as ArrayRows gives them.
  formats::Levels Next(const PlacedRows& band);

 private:
  convert_options::OutputArray part_;
  palette::PlanePolarity polarity_;
  std::optional<formats::BandQuantizer> levels_;
  std::optional<palette::BandQuantizer> indices_;
};

// What of the area a part's values are made of: its colours composed over the
// background, or the picture's own beside its alpha (--alpha keep, an alpha plane), or
// over black (--alpha premultiplied); the alpha where the part reads it. overBlack is the
// same area over black.
PlacedRows ArrayRows(const convert_options::OutputArray& part,
                     const convert_options::ConvertOptions& options, const PlacedArea& area,
                     const PlacedArea& overBlack, int firstRow, int rows);

// The palette core's dithering of the same name.
palette::Dither PaletteDither(formats::Dither dither);

// The palette's entries in the palette part's encoding, one row of one entry a colour.
formats::Levels PaletteValues(const palette::Palette& colours, const formats::Encoding& encoding);
