#pragma once

#include <cstddef>
#include <cstdint>

#include "common/ColorRef.h"

// A colour packed for a 16-bit display: red's top five bits, green's top six,
// blue's top five, from the highest bit down; the lower bits are cut off.
std::uint16_t PackRgb565(const COLORREF& PixelColor);

// The length of a value's text: "0x", four upper-case hex digits and ",".
inline constexpr std::size_t kRgb565TextLength = 7;

// Writes the text of value, e.g. "0x07E0,", into the first kRgb565TextLength chars
// of out, which must have room for one char more: it is written in one piece of
// kRgb565TextLength + 1 chars, the last a NUL.
void FormatRgb565(std::uint16_t value, char* out);
