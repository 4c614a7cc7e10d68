#pragma once

#include <cstdint>
#include <string>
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
// Lines may end in LF, CR LF or CR alone. The values decide what is drawn.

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

std::variant<ShownPicture, ShownTextError> ReadShownText(const std::string& text);
