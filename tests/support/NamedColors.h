#pragma once

#include "common/ColorRef.h"

// The colours tests draw with, as COLORREF values (0x00BBGGRR).
inline constexpr COLORREF kBlack = MakeColorRef(0, 0, 0);
inline constexpr COLORREF kRed = MakeColorRef(255, 0, 0);
inline constexpr COLORREF kGreen = MakeColorRef(0, 255, 0);
inline constexpr COLORREF kBlue = MakeColorRef(0, 0, 255);
// Every channel different, so a swapped or shifted channel shows.
inline constexpr COLORREF kMixed = MakeColorRef(0x99, 0x66, 0x33);
