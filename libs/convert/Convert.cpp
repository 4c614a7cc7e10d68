#include "convert/Convert.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "compose/Orient.h"
#include "decode/DecodePicture.h"
#include "formats/Encode.h"
#include "formats/FormatText.h"
#include "masks/RowMaskEncoder.h"
#include "rgb565/Rgb565Text.h"

// --size is refused where the decode step would refuse the picture: one limit for both.
static_assert(formats::kMaxAreaPixels == (std::int64_t{kPictureMemoryLimitMiB} << 20) / 4);

namespace {

using formats::ConvertOptions;
using formats::Output;

bool IsOriented(const ConvertOptions& options) {
  return options.rotate != 0 || options.flipHorizontal || options.flipVertical;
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

// The area is let go once it is quantized.
std::vector<std::uint8_t> PackedArea(PaintedArea area, const ConvertOptions& options) {
  formats::Levels levels = formats::Quantize(area, options.encoding);
  area = PaintedArea(0, 0, kWhite);
  return formats::Pack(levels, options.encoding);
}

std::string JoinedLines(const std::vector<std::string>& lines, std::string_view lineEnd) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(lineEnd);
  return text;
}

}  // namespace

PaintedArea ConvertedArea(const DecodedPicture& picture, const ConvertOptions& options,
                          COLORREF defaultBackground) {
  if (options.output == Output::kMasks) return MasksArea(picture);
  std::optional<DecodedPicture> turned;
  const DecodedPicture& source =
      IsOriented(options) ? turned.emplace(Oriented(picture, options.rotate, options.flipHorizontal,
                                                    options.flipVertical))
                          : picture;
  return Compose(source, options.width.value_or(source.Width()),
                 options.height.value_or(source.Height()),
                 BackgroundOf(options, defaultBackground));
}

PaintedArea ShownArea(const PictureArea& area, const ConvertOptions& options) {
  const formats::Levels levels = formats::Quantize(area, options.encoding);
  PaintedArea shown(levels.width, levels.height, kWhite);
  shown.DrawOpaque(ShownLevels(levels, options.encoding));
  return shown;
}

std::string ConvertedText(DecodedPicture picture, const ConvertOptions& options,
                          COLORREF defaultBackground) {
  // The two tools' texts come from their own encoders, so that they stay theirs exactly.
  if (options.output == Output::kMasks) {
    return JoinedLines(EncodeRowMasks(picture), options.style.lineEnd);
  }
  PaintedArea area = ConvertedArea(picture, options, defaultBackground);
  picture = DecodedPicture();
  if (options.output == Output::kRgb565Stream) return Rgb565Text(area);
  const int width = area.Width();
  const int height = area.Height();
  const std::vector<std::uint8_t> bytes = PackedArea(std::move(area), options);
  switch (options.output) {
    case Output::kBinary:
      return std::string(bytes.begin(), bytes.end());
    case Output::kXbm:
      return formats::XbmText(options.declare.empty() ? "picture" : options.declare, width, height,
                              bytes, options.style);
    default:
      if (options.declare.empty()) return formats::CText(bytes, options.encoding, options.style);
      return formats::DeclaredText(options.declare, width, height, bytes, options.encoding,
                                   options.style);
  }
}

std::string ConvertedHeader(std::span<const NamedPicture> pictures, const ConvertOptions& options,
                            COLORREF defaultBackground) {
  std::vector<formats::HeaderEntry> entries;
  for (const NamedPicture& named : pictures) {
    PaintedArea area = ConvertedArea(*named.picture, options, defaultBackground);
    std::string name = formats::HeaderName(named.fileName);
    // Two files of one name in different folders: the later ones numbered from 2.
    const std::string base = name;
    for (int number = 2; std::any_of(entries.begin(), entries.end(),
                                     [&](const formats::HeaderEntry& e) { return e.name == name; });
         ++number) {
      name = base + "_" + std::to_string(number);
    }
    const int width = area.Width();
    const int height = area.Height();
    entries.push_back({name, width, height, PackedArea(std::move(area), options)});
  }
  return formats::HeaderText(options.header, entries, options.encoding, options.style);
}

DecodeRegion NeededRegion(const ConvertOptions& options) {
  if (options.output == Output::kMasks) return {kMaskSize, kMaskSize};
  if (!IsOriented(options) && options.width && options.height) {
    return {*options.width, *options.height};
  }
  return {std::numeric_limits<long long>::max(), std::numeric_limits<long long>::max()};
}
