/*
 * Splits a colour into its three low bytes, lowest first: 0x00332211 gives 0x11, 0x22, 0x33.
 */
#include "SplitColor.h"

RgbTriple SplitColor(const COLORREF& color) {
  return RgbTriple{static_cast<std::uint8_t>(color & 0xFFu),
                   static_cast<std::uint8_t>((color >> 8) & 0xFFu),
                   static_cast<std::uint8_t>((color >> 16) & 0xFFu)};
}
