#pragma once

#include <array>

// The error diffusions every dither of the tools spreads its error by: the grey formats
// (libs/formats/) per level and the palettes (libs/palette/) per channel, so that a
// picture dithered in either spreads it alike. One share gives the pixel dx to the right
// and dy down error * numerator / denominator, truncated toward zero.
struct DiffusionShare {
  int dx;
  int dy;
  int numerator;
};
inline constexpr int kFloydSteinbergDenominator = 16;
inline constexpr std::array<DiffusionShare, 4> kFloydSteinberg{
    {{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}}};
inline constexpr int kAtkinsonDenominator = 8;
inline constexpr std::array<DiffusionShare, 6> kAtkinson{
    {{1, 0, 1}, {2, 0, 1}, {-1, 1, 1}, {0, 1, 1}, {1, 1, 1}, {0, 2, 1}}};
