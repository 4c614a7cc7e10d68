#pragma once

#include <string_view>
#include <variant>

#include "c_text/ShownPicture.h"
#include "c_text/TextLines.h"

// Whether a text's first line that is not empty begins an RGB565 stream: a value, or
// the declaration of a uint16_t array.
bool BeginsRgb565Text(const TextLine& line);

// The reverse of the encoder: 23232 values "0xHHHH," column after column over the
// display's 132 x 176 pixels, the separator after the 11616th, or the declared form
// "static const uint16_t NAME[23232] = {" ... "};" with the separator as a comment.
// Each channel is widened to 8 bits as round(v * 255 / (2^n - 1)).
std::variant<ShownPicture, ShownTextError> ReadRgb565Text(std::string_view text);
