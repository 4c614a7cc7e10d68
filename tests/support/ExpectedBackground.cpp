/*
 * Answers one colour packed as 0xRRGGBB; the Windows branch has to reorder channels, since a
 * COLORREF keeps red lowest.
 */
#include "ExpectedBackground.h"

#ifdef _WIN32
#include <windows.h>

std::uint32_t ExpectedDefaultBackground() {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  return std::uint32_t{GetRValue(face)} << 16 | std::uint32_t{GetGValue(face)} << 8 |
         std::uint32_t{GetBValue(face)};
}

#else

std::uint32_t ExpectedDefaultBackground() { return 0xF0F0F0; }

#endif
