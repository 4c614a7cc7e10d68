#include "compose/PaintedArea.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "compose/Blend.h"

using compose::BlendedColor;

PaintedArea::PaintedArea(int width, int height, COLORREF background) {
  if (width < 1 || height < 1) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background);
}

std::size_t PaintedArea::Index(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x);
}

COLORREF PaintedArea::ColorAt(int x, int y) const {
  if (IsOutside(x, y, width_, height_)) return kInvalidColor;
  return pixels_[Index(x, y)];
}

const COLORREF* PaintedArea::Row(int y) const {
  if (y < 0 || y >= height_) return nullptr;
  return pixels_.data() + Index(0, y);
}

void PaintedArea::DrawOpaque(const PixelSource& picture) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const COLORREF color = picture.ColorAt(x, y);
      if (color != kInvalidColor) pixels_[Index(x, y)] = color;
    }
  }
}

namespace {

// Where a picture `length` long with its first pixel at `offset` meets an area
// `areaLength` long: the area's first pixel it covers, the picture's pixel there, and
// how many it covers.
struct Overlap {
  int areaFirst = 0;
  int pictureFirst = 0;
  int count = 0;
};

Overlap OverlapOf(std::int64_t offset, int length, int areaLength) {
  const std::int64_t first = std::max<std::int64_t>(offset, 0);
  const std::int64_t end = std::min<std::int64_t>(offset + length, areaLength);
  if (end <= first) return {};
  return {static_cast<int>(first), static_cast<int>(first - offset), static_cast<int>(end - first)};
}

}  // namespace

// A row at a time from the picture's own bytes: this is every pixel of a conversion.
void PaintedArea::DrawOver(const RgbaPicture& picture, AreaOffset at) {
  const Overlap columns = OverlapOf(at.x, picture.Width(), width_);
  const Overlap rows = OverlapOf(at.y, picture.Height(), height_);
  for (int y = 0; y < rows.count; ++y) {
    const std::uint8_t* from =
        picture.Bytes().data() + (static_cast<std::size_t>(rows.pictureFirst + y) *
                                      static_cast<std::size_t>(picture.Width()) +
                                  static_cast<std::size_t>(columns.pictureFirst)) *
                                     4u;
    COLORREF* to = pixels_.data() + Index(columns.areaFirst, rows.areaFirst + y);
    for (int x = 0; x < columns.count; ++x, from += 4) {
      // The blend gives the colour itself at alpha 255 and the area's at 0, exactly.
      if (from[3] == 0) continue;
      const COLORREF source = MakeColorRef(from[0], from[1], from[2]);
      to[x] = from[3] == 255 ? source : BlendedColor(source, to[x], from[3]);
    }
  }
}

void PaintedArea::Draw(const DecodedPicture& picture, AreaOffset at) {
  if (const auto* rgba = std::get_if<RgbaPicture>(&picture.Pixels())) {
    DrawOver(*rgba, at);
    return;
  }
  // A BMP file's decoded corner, a row at a time from its own storage.
  const auto& opaque = std::get<OpaquePicture>(picture.Pixels());
  const Overlap columns = OverlapOf(at.x, opaque.Width(), width_);
  const Overlap rows = OverlapOf(at.y, opaque.Height(), height_);
  for (int y = 0; y < rows.count; ++y) {
    const COLORREF* from =
        opaque.Colours().data() +
        static_cast<std::size_t>(rows.pictureFirst + y) * static_cast<std::size_t>(opaque.Width()) +
        static_cast<std::size_t>(columns.pictureFirst);
    COLORREF* to = pixels_.data() + Index(columns.areaFirst, rows.areaFirst + y);
    for (int x = 0; x < columns.count; ++x) {
      if (from[x] != kInvalidColor) to[x] = from[x];
    }
  }
}

PaintedArea Compose(const DecodedPicture& picture, int width, int height, COLORREF background) {
  PaintedArea area(width, height, background);
  area.Draw(picture);
  return area;
}
