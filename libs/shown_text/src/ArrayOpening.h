#pragma once

#include <optional>
#include <string_view>

// The first line of an array that `--declare` writes, "static const uint32_t NAME[32] = {",
// with any blanks between its words and signs.
struct ArrayOpening {
  std::string_view type;   // "uint32_t", "uint16_t", ... as written
  std::string_view count;  // the digits between the brackets
};

// The opening line reads as one, or nothing.
std::optional<ArrayOpening> ReadArrayOpening(std::string_view line);
