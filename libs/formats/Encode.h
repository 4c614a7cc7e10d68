#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/PixelSource.h"
#include "formats/Encoding.h"

namespace formats {

// An area at a format's precision: one value a pixel, row after row, each the format's
// value as its facts describe it (mono: 1 set, 0 not; grey and alpha: the level; colour:
// the fields in the channel order).
struct Levels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> values;
};

// The area's pixels turned into the format's values: luminance, threshold or set rule,
// dithering and inversion for mono and grey; the same of the alpha for an alpha format;
// narrowing for colour. alpha is the picture's alpha at each of the area's pixels, row
// after row (0 transparent, 255 opaque), which the alpha formats read, and an alpha field
// that Encoding::alpha keeps: without it, every pixel is opaque.
Levels Quantize(const PictureArea& area, const Encoding& encoding,
                std::span<const std::uint8_t> alpha = {});

// The same for an area too large to hold, a band of rows at a time from the top: error
// diffusion carries its errors from one band into the next and the ordered dither counts
// rows from the area's top, so that the bands' values are exactly the whole area's.
class BandQuantizer {
 public:
  BandQuantizer(int width, const Encoding& encoding);
  // The values of band, the rows below the previous band's; band is width wide, and
  // alpha, where given, holds its pixels' alpha as Quantize takes it.
  Levels Next(const PictureArea& band, std::span<const std::uint8_t> alpha = {});

 private:
  Encoding encoding_;
  int width_;
  int firstRow_ = 0;
  std::vector<int> errors_;  // of the diffusion, for the rows below the last band
};

// The values laid out as bytes in memory, by layout, bit order and byte order. In rows,
// and in pages for bands of whole pages, the bytes of the bands one after another are
// those of the whole area.
std::vector<std::uint8_t> Pack(const Levels& levels, const Encoding& encoding);

// How many bytes Pack gives for width x height.
std::int64_t PackedSize(int width, int height, const Encoding& encoding);

// The reverse of Pack: the values of width x height pixels from bytes of exactly
// PackedSize; empty Levels when the size is not that.
Levels Unpack(std::span<const std::uint8_t> bytes, int width, int height, const Encoding& encoding);

// A value drawn as the display shows it: each colour field widened; mono set black and
// unset white (the other way round with invert); grey levels widened (inverted back);
// alpha levels as black over white by the alpha, opaque black (inverted back); an index
// as its palette's colour, kInvalidColor past the palette's end, or without a palette as
// a level of grey widened. A kept alpha field is not blended in: ShownAlpha gives it.
COLORREF ShownColor(std::uint32_t value, const Encoding& encoding,
                    std::span<const COLORREF> palette = {});
// The alpha a value holds, widened: its alpha field's where Encoding::alpha keeps the
// picture's, else 255.
std::uint8_t ShownAlpha(std::uint32_t value, const Encoding& encoding);

}  // namespace formats
