#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// text with every LF that no CR stands before made CR LF: the same lines, as the text
// readers must read them, which their fuzz targets hold them to.
inline std::string WithCrLf(std::string_view text) {
  std::string changed;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) changed += '\r';
    changed += text[i];
  }
  return changed;
}
