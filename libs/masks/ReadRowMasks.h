#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

#include "c_text/ShownPicture.h"
#include "c_text/TextLines.h"

// The most blocks of row masks read, side by side a strip of 32768 x 32 pixels.
inline constexpr std::size_t kMaxMaskBlocks = 1024;

// Whether a text's first line that is not empty begins row masks: "{", a comment line,
// or the declaration of a uint32_t array.
bool BeginsRowMasks(const TextLine& line);

// The reverse of the encoder: blocks of "{", 32 rows "0xXXXXXXXX, //<32 zeros and ones>"
// and "}", each block after a comment line "// PICTURE" when there are several, or the
// declared form "static const uint32_t NAME[32] = {" ... "};". A set bit is black; the
// blocks stand side by side, the first at the left. Where a row's drawing contradicts
// its value, the value counts and the row gets a warning.
std::variant<ShownPicture, ShownTextError> ReadRowMasks(std::string_view text);
