#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// "show": the picture that a text of the tools encodes, read back from the text.
// Which of the two texts it is, the content tells:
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
// beside it: a longer text, or more blocks, are refused before anything is allocated.

// The longest text read: room for the most blocks, each with a long comment line.
inline constexpr std::size_t kMaxShownTextBytes = std::size_t{16} << 20;
// The most blocks of row masks, side by side a strip of 32768 x 32 pixels.
inline constexpr std::size_t kMaxMaskBlocks = 1024;

struct ShownPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row after row
  // One line for each row whose drawing contradicts its value ("line N: ...").
  std::vector<std::string> warnings;
};

// Why a text is none of the two: "line N: what is wrong".
struct ShownTextError {
  std::string text;
};

std::variant<ShownPicture, ShownTextError> ReadShownText(std::string_view text);
