#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/ColorRef.h"
#include "compose/PlacedArea.h"
#include "convert_options/ConvertOptions.h"
#include "convert_options/OutputArrays.h"
#include "decode/DecodedPicture.h"
#include "formats/Encode.h"
#include "palette/Palette.h"

// One picture on convert's road: turned (rotated, then flipped), scaled and placed in the
// area over the background, and the palette its index format takes (a named or a file's,
// else the area's own, for which the area is composed whole once); from which each of the
// output's parts is made, composed and quantized a band of rows at a time (whole in the
// columns layout), so that only --palette auto and the columns layout hold the area.
class AreaArrays {
 public:
  // picture outlives the parts.
  AreaArrays(const DecodedPicture& picture, const convert_options::ConvertOptions& options,
             COLORREF background);
  AreaArrays(const AreaArrays&) = delete;
  AreaArrays& operator=(const AreaArrays&) = delete;

  int Width() const { return area_.Width(); }
  int Height() const { return area_.Height(); }
  const std::vector<convert_options::OutputArray>& OutputArrays() const { return parts_; }
  // The index format's palette; no colours for any other format.
  const palette::Palette& Colours() const { return colours_; }
  // The area composed over the background, whole.
  PaintedArea Composed() const { return area_.Whole(); }

  // The part's bytes handed to put a piece at a time, in order; false once put is.
  using Put = std::function<bool(const std::vector<std::uint8_t>&)>;
  bool PutPacked(const convert_options::OutputArray& part, const Put& put) const;
  // The part's bytes, all of them (for a part that is no pixels of the area, its own).
  std::int64_t PackedSize(const convert_options::OutputArray& part) const;
  // The part's values of the whole area, as Unpack gives them back.
  formats::Levels Values(const convert_options::OutputArray& part) const;

 private:
  const convert_options::ConvertOptions& options_;
  std::optional<DecodedPicture> turned_;
  const DecodedPicture& source_;
  PlacedArea area_;
  PlacedArea overBlack_;
  std::vector<convert_options::OutputArray> parts_;
  palette::Palette colours_;
};
