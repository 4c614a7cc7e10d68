#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/ColorRef.h"
#include "common/ScaleChoices.h"
#include "compose/PaintedArea.h"
#include "compose/Placement.h"
#include "decode/DecodedPicture.h"

// Rows of a placed area with the placed picture's alpha beside them: for the alpha
// formats, which encode the picture's alpha rather than its colours.
struct PlacedRows {
  PaintedArea colours;
  // Row by row, one a pixel: the placed picture's alpha, 0 (transparent) where it does
  // not reach.
  std::vector<std::uint8_t> alpha;
};

// An area with a picture sized and placed in it by the scale choices, over a background:
// composed whole or a band of rows at a time, each band's pixels the whole area's. The
// picture is held whole (by reference, for the area's lifetime), and only the part of
// its scaled picture that a band shows is made, so that rows and pages stream.
class PlacedArea {
 public:
  PlacedArea(const DecodedPicture& picture, int width, int height, const ScaleChoices& choices,
             COLORREF background);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const PlacedPicture& Placed() const { return placed_; }

  // The area's rows firstRow to firstRow + rows - 1. A picture at its own size is drawn
  // as it is; one scaled past kMaxScaledSide, which the front ends refuse, not at all.
  PaintedArea Rows(int firstRow, int rows) const;
  PaintedArea Whole() const { return Rows(0, height_); }
  // The same rows with the alpha of the same placed picture, scaled once for both.
  PlacedRows RowsWithAlpha(int firstRow, int rows) const;
  // The same rows of the placed picture itself, unblended: its own colours beside its
  // alpha, black at alpha 0 where it does not reach, for the formats that keep the alpha.
  PlacedRows PictureRows(int firstRow, int rows) const;

 private:
  // What of the placed picture rows firstRow.. show: the picture itself at its own size,
  // else the window of its scaled picture that they show; with where its top-left pixel
  // lies in the band. Nothing when none of it shows.
  struct Piece {
    std::optional<DecodedPicture> scaled;
    AreaOffset at;
  };
  std::optional<Piece> PieceOf(int firstRow, int rows) const;
  // Rows with alpha over background: blended, or the picture's colours unblended.
  PlacedRows AlphaRows(int firstRow, int rows, COLORREF background, bool unblended) const;

  const DecodedPicture& picture_;
  int width_;
  int height_;
  PlacedPicture placed_;
  Filter filter_;
  COLORREF background_;
};
