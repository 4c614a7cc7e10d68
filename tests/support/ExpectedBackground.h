#pragma once

#include <cstdint>

// The colour the display area must show where no picture reaches, unless another is
// asked for, as 0xRRGGBB: on Windows the face of three-dimensional controls as
// GetSysColor(COLOR_BTNFACE) answers it, elsewhere F0F0F0 whatever the desktop theme.
// Worked out apart from the libraries; in a file of its own, as <windows.h> has a
// COLORREF of its own.
std::uint32_t ExpectedDefaultBackground();
