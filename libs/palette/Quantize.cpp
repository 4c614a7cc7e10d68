#include "palette/Quantize.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

#include "common/BayerMatrix.h"
#include "common/DiffusionShares.h"
#include "palette/Nearest.h"

// A colour picture's pixels as palette indices. The ditherings extend the grey formats'
// (libs/formats/Quantize.cpp) to colour: the same shares, scan order and matrix, each
// channel on its own, with the wanted colour clamped to 0..255 before it is matched, as a
// palette need not surround the picture's colours (docs/formats.md).

namespace palette {

namespace {

using Channels = std::array<int, 3>;  // red, green, blue

Channels ChannelsOf(COLORREF colour) { return {RedOf(colour), GreenOf(colour), BlueOf(colour)}; }

COLORREF ColourOf(const Channels& channels) {
  return MakeColorRef(static_cast<std::uint8_t>(channels[0]),
                      static_cast<std::uint8_t>(channels[1]),
                      static_cast<std::uint8_t>(channels[2]));
}

// Each channel moved by its own amount, then held to 0..255.
Channels Clamped(COLORREF colour, const Channels& by) {
  Channels wanted = ChannelsOf(colour);
  for (std::size_t c = 0; c < 3; ++c) wanted[c] = std::clamp(wanted[c] + by[c], 0, 255);
  return wanted;
}

// The diffusion's errors: the current row's and the two below it, with room of kMargin
// on either side, three channels a pixel; carried from one band of rows into the next.
constexpr int kErrorRows = 3;
constexpr int kErrorMargin = 2;

class Errors {
 public:
  Errors(std::vector<int>& errors, int width)
      : errors_(errors), stride_(static_cast<std::size_t>(width) + 2 * kErrorMargin) {}
  // The three channels' errors at x of the row dy below the current one.
  int* At(int x, int dy) {
    return &errors_[(static_cast<std::size_t>(dy) * stride_ +
                     static_cast<std::size_t>(x + kErrorMargin)) *
                    3];
  }
  // The rows move up by one; the new lowest row starts without error.
  void NextRow() {
    const auto row = static_cast<std::ptrdiff_t>(stride_ * 3);
    std::rotate(errors_.begin(), errors_.begin() + row, errors_.end());
    std::fill(errors_.end() - row, errors_.end(), 0);
  }

 private:
  std::vector<int>& errors_;
  std::size_t stride_;
};

template <std::size_t N>
void Diffuse(Indices& indices, const PictureArea& band, const Palette& palette,
             NearestColours& nearest, const std::array<DiffusionShare, N>& shares, int denominator,
             std::vector<int>& storage) {
  Errors errors(storage, indices.width);
  std::vector<COLORREF> spare;
  std::size_t i = 0;
  for (int y = 0; y < indices.height; ++y) {
    const COLORREF* row = RowColours(band, y, indices.width, spare);
    for (int x = 0; x < indices.width; ++x, ++i) {
      int* received = errors.At(x, 0);
      const Channels wanted = Clamped(row[x], {received[0], received[1], received[2]});
      const int index = nearest.IndexOf(ColourOf(wanted));
      indices.values[i] = static_cast<std::uint32_t>(index);
      const Channels shown = ChannelsOf(palette[index]);
      for (const DiffusionShare& share : shares) {
        const int target = x + share.dx;
        if (target < 0 || target >= indices.width) continue;
        int* into = errors.At(target, share.dy);
        for (std::size_t c = 0; c < 3; ++c) {
          into[c] += (wanted[c] - shown[c]) * share.numerator / denominator;
        }
      }
    }
    errors.NextRow();
  }
}

// Each channel moved by spread * (63 - 2 m) / 128, m the matrix entry: from spread / 2 up
// to spread / 2 down, centred, so that a flat colour between two palette colours spread
// apart takes each in the share of the matrix its place between them makes.
void Order(Indices& indices, const PictureArea& band, NearestColours& nearest, int spread,
           int firstRow) {
  std::vector<COLORREF> spare;
  std::size_t i = 0;
  for (int y = 0; y < indices.height; ++y) {
    const COLORREF* row = RowColours(band, y, indices.width, spare);
    for (int x = 0; x < indices.width; ++x, ++i) {
      const int offset = spread * (63 - 2 * BayerEntry(x, firstRow + y)) / 128;
      const Channels wanted = Clamped(row[x], {offset, offset, offset});
      indices.values[i] = static_cast<std::uint32_t>(nearest.IndexOf(ColourOf(wanted)));
    }
  }
}

void Match(Indices& indices, const PictureArea& band, NearestColours& nearest) {
  std::vector<COLORREF> spare;
  std::size_t i = 0;
  for (int y = 0; y < indices.height; ++y) {
    const COLORREF* row = RowColours(band, y, indices.width, spare);
    for (int x = 0; x < indices.width; ++x, ++i) {
      indices.values[i] = static_cast<std::uint32_t>(nearest.IndexOf(row[x]));
    }
  }
}

// The channel that differs most between two colours.
int ChannelDistance(COLORREF a, COLORREF b) {
  return std::max({std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)),
                   std::abs(BlueOf(a) - BlueOf(b))});
}

}  // namespace

int Spread(const Palette& palette) {
  if (palette.Size() < 2) return 0;
  int widest = 0;
  for (int i = 0; i < palette.Size(); ++i) {
    int nearest = 255;
    for (int j = 0; j < palette.Size(); ++j) {
      if (j != i) nearest = std::min(nearest, ChannelDistance(palette[i], palette[j]));
    }
    widest = std::max(widest, nearest);
  }
  return widest + 1;
}

BandQuantizer::BandQuantizer(int width, const Palette& palette, Dither dither)
    : palette_(palette),
      nearest_(palette),
      dither_(dither),
      width_(std::max(width, 0)),
      spread_(Spread(palette)) {
  if (dither == Dither::kFloydSteinberg || dither == Dither::kAtkinson) {
    errors_.assign((static_cast<std::size_t>(width_) + 2 * kErrorMargin) * kErrorRows * 3, 0);
  }
}

Indices BandQuantizer::Next(const PictureArea& band) {
  Indices indices;
  indices.width = width_;
  indices.height = std::max(band.Height(), 0);
  indices.values.assign(
      static_cast<std::size_t>(indices.width) * static_cast<std::size_t>(indices.height), 0);
  switch (dither_) {
    case Dither::kNone:
      Match(indices, band, nearest_);
      break;
    case Dither::kOrdered:
      Order(indices, band, nearest_, spread_, firstRow_);
      break;
    case Dither::kFloydSteinberg:
      Diffuse(indices, band, palette_, nearest_, kFloydSteinberg, kFloydSteinbergDenominator,
              errors_);
      break;
    case Dither::kAtkinson:
      Diffuse(indices, band, palette_, nearest_, kAtkinson, kAtkinsonDenominator, errors_);
      break;
  }
  firstRow_ += indices.height;
  return indices;
}

Indices Quantize(const PictureArea& area, const Palette& palette, Dither dither) {
  return BandQuantizer(area.Width(), palette, dither).Next(area);
}

}  // namespace palette
