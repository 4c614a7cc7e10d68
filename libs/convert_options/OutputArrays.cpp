#include "convert_options/OutputArrays.h"

#include "convert_options/OptionTable.h"

namespace convert_options {

namespace {

// The planes are mono values, laid out as the format's would be.
formats::Encoding PlaneEncoding(const formats::Encoding& values) {
  formats::Encoding plane;
  plane.format = formats::PixelFormat::kMono;
  plane.layout = values.layout;
  plane.bitOrder = values.bitOrder;
  return plane;
}

// One row of entries, in the byte and channel orders of the values' options.
formats::Encoding PaletteEncoding(const ConvertOptions& options) {
  formats::Encoding entries;
  entries.format = options.paletteFormat;
  entries.byteOrder = options.encoding.byteOrder;
  entries.channelOrder = options.encoding.channelOrder;
  return entries;
}

// The alpha plane is an alpha format's levels of the same bits, in the values' layout.
formats::Encoding AlphaPlaneEncoding(const formats::Encoding& values) {
  formats::Encoding alpha;
  alpha.format = formats::PixelFormatOf(formats::PixelKind::kAlpha,
                                        formats::FactsOf(values.format).alphaPlaneBits)
                     .value_or(formats::PixelFormat::kA8);
  alpha.layout = values.layout;
  alpha.bitOrder = values.bitOrder;
  alpha.byteOrder = values.byteOrder;
  return alpha;
}

// a1's levels, rows, first pixel highest, whatever the values' layout: the mask is read a
// row at a time beside them.
formats::Encoding MaskEncoding() {
  formats::Encoding mask;
  mask.format = formats::PixelFormat::kA1;
  return mask;
}

}  // namespace

std::vector<OutputArray> OutputArraysOf(const ConvertOptions& options) {
  std::vector<OutputArray> parts;
  if (PlanesOf(options) == Planes::kTricolour) {
    parts.push_back({ArrayKind::kBlackWhitePlane, "_bw", "", PlaneEncoding(options.encoding)});
    parts.push_back(
        {ArrayKind::kColourPlane, "_colour", "colour plane", PlaneEncoding(options.encoding)});
  } else {
    parts.push_back({ArrayKind::kValues, "", "", options.encoding});
  }
  if (PaletteArrayOf(options) == PaletteArray::kWritten) {
    parts.push_back({ArrayKind::kPalette, "_palette", "palette", PaletteEncoding(options)});
  }
  if (formats::FactsOf(options.encoding.format).alphaPlaneBits > 0) {
    parts.push_back(
        {ArrayKind::kAlphaPlane, "_alpha", "alpha", AlphaPlaneEncoding(options.encoding)});
  }
  if (options.mask) parts.push_back({ArrayKind::kMask, "_mask", "mask", MaskEncoding()});
  return parts;
}

}  // namespace convert_options
