#pragma once

#include <cstdint>

// The display the RGB565 text is made for: 132 x 176 pixels, written column after
// column, so the separator after its first half stands between the left 66 columns
// and the right 66.
inline constexpr int kDisplayWidth = 132;
inline constexpr int kDisplayHeight = 176;
inline constexpr std::int64_t kSeparatorAfter =
    std::int64_t{kDisplayWidth / 2} * std::int64_t{kDisplayHeight};
