#include "compose/PlacedArea.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "compose/Scale.h"

PlacedArea::PlacedArea(const DecodedPicture& picture, int width, int height,
                       const ScaleChoices& choices, COLORREF background)
    : picture_(picture),
      width_(width),
      height_(height),
      placed_(
          Place(picture.Width(), picture.Height(), width, height, choices.resize, choices.anchor)),
      filter_(choices.filter),
      background_(background) {}

std::optional<PlacedArea::Piece> PlacedArea::PieceOf(int firstRow, int rows) const {
  const AreaOffset at{placed_.left, placed_.top - firstRow};
  if (placed_.width == picture_.Width() && placed_.height == picture_.Height()) {
    return Piece{std::nullopt, at};
  }
  if (!IsScalable(placed_)) return std::nullopt;
  // The scaled picture's columns and rows that the band shows.
  const std::int64_t left = std::max<std::int64_t>(0, -at.x);
  const std::int64_t right = std::min<std::int64_t>(placed_.width, width_ - at.x);
  const std::int64_t top = std::max<std::int64_t>(0, -at.y);
  const std::int64_t bottom = std::min<std::int64_t>(placed_.height, rows - at.y);
  if (right <= left || bottom <= top) return std::nullopt;
  const ScaledWindow window{left, top, static_cast<int>(right - left),
                            static_cast<int>(bottom - top)};
  return Piece{ScaledPixels(picture_, placed_.width, placed_.height, filter_, window),
               {at.x + left, at.y + top}};
}

PaintedArea PlacedArea::Rows(int firstRow, int rows) const {
  PaintedArea band(width_, rows, background_);
  if (const auto piece = PieceOf(firstRow, rows)) {
    band.Draw(piece->scaled ? *piece->scaled : picture_, piece->at);
  }
  return band;
}

namespace {

// A picture at an offset in an area, its own colours unblended, for DrawOpaque.
class PlacedColours : public PixelSource {
 public:
  PlacedColours(const DecodedPicture& picture, AreaOffset at) : picture_(picture), at_(at) {}
  COLORREF ColorAt(int x, int y) const override {
    const std::int64_t px = x - at_.x;
    const std::int64_t py = y - at_.y;
    if (px < 0 || py < 0 || px >= picture_.Width() || py >= picture_.Height()) {
      return kInvalidColor;
    }
    return picture_.ColorAt(static_cast<int>(px), static_cast<int>(py));
  }

 private:
  const DecodedPicture& picture_;
  AreaOffset at_;
};

}  // namespace

PlacedRows PlacedArea::RowsWithAlpha(int firstRow, int rows) const {
  return AlphaRows(firstRow, rows, background_, false);
}

PlacedRows PlacedArea::PictureRows(int firstRow, int rows) const {
  return AlphaRows(firstRow, rows, MakeColorRef(0, 0, 0), true);
}

PlacedRows PlacedArea::AlphaRows(int firstRow, int rows, COLORREF background,
                                 bool unblended) const {
  PlacedRows band{PaintedArea(width_, rows, background), {}};
  const std::size_t width = static_cast<std::size_t>(band.colours.Width());
  band.alpha.assign(width * static_cast<std::size_t>(band.colours.Height()), 0);
  const auto piece = PieceOf(firstRow, rows);
  if (!piece) return band;
  const DecodedPicture& shown = piece->scaled ? *piece->scaled : picture_;
  if (unblended) {
    band.colours.DrawOpaque(PlacedColours(shown, piece->at));
  } else {
    band.colours.Draw(shown, piece->at);
  }
  // The band's pixels that the piece covers, each its alpha.
  const std::int64_t top = std::max<std::int64_t>(0, piece->at.y);
  const std::int64_t bottom =
      std::min<std::int64_t>(band.colours.Height(), piece->at.y + shown.Height());
  const std::int64_t left = std::max<std::int64_t>(0, piece->at.x);
  const std::int64_t right =
      std::min<std::int64_t>(band.colours.Width(), piece->at.x + shown.Width());
  for (std::int64_t y = top; y < bottom; ++y) {
    for (std::int64_t x = left; x < right; ++x) {
      band.alpha[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] =
          shown.AlphaAt(static_cast<int>(x - piece->at.x), static_cast<int>(y - piece->at.y));
    }
  }
  return band;
}
