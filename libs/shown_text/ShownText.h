#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

#include "c_text/ShownPicture.h"

// "show": the picture that a text of the tools encodes, read back from the text by the
// reader beside its encoder (masks/ReadRowMasks.h, rgb565/ReadRgb565Text.h). Which of
// the two texts it is, the content tells:
// - row masks, as maskcraft's box or `masks` gives them: blocks of "{", 32 rows
//   "0xXXXXXXXX, //<32 zeros and ones>" and "}", each block after a comment line
//   "// PICTURE" when there are several; a set bit is black. Several blocks stand side
//   by side, the first at the left.
// - an RGB565 stream, as panelcast's "Create" or `rgb565` writes it: 23232 values
//   "0xHHHH," column after column over 132 x 176 pixels, " Trennzeichen " after the
//   11616th; each channel widened to 8 bits as round(v * 255 / (2^n - 1)).
// Either may be in the declared form `--declare` writes: the block, or the stream, as
// the initializer of "static const uint32_t NAME[32] = {" ... "};" (the separator then
// the comment "/* Trennzeichen */"), or of "static const uint16_t NAME[23232] = {".
// Lines may end in LF, CR LF or CR alone, and may be indented with spaces or tabs. The
// values decide what is drawn.
//
// The text comes from anywhere, so the reader holds no more than a picture's worth
// beside it: a longer text, or more blocks (kMaxMaskBlocks), are refused before
// anything is allocated.

// The longest text read: room for the most blocks, each with a long comment line.
inline constexpr std::size_t kMaxShownTextBytes = std::size_t{16} << 20;
std::variant<ShownPicture, ShownTextError> ReadShownText(std::string_view text);
