#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "c_text/ShownPicture.h"
#include "c_text/TextLines.h"

// The first line of an array that `--declare` writes, "static const uint32_t NAME[32] = {",
// with any blanks between its words and signs.
struct ArrayOpening {
  std::string_view type;   // "uint32_t", "uint16_t", ... as written
  std::string_view count;  // the digits between the brackets
};

// The opening line reads as one, or nothing.
std::optional<ArrayOpening> ReadArrayOpening(std::string_view line);

// An error when the declaration's first line declares other than type[count]; what
// names the text, e.g. "an RGB565 stream".
std::optional<ShownTextError> CheckOpening(const TextLine& line, const ArrayOpening& opening,
                                           std::string_view type, std::size_t count,
                                           std::string_view what);

// Whether line is the first line of a declared array of type.
bool IsOpening(std::string_view line, std::string_view type);
