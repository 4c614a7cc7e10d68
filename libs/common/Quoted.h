#pragma once

#include <string>
#include <string_view>

// A path as messages show it: in single quotes, so that leading or trailing
// blanks in what the user typed stay visible.
inline std::string Quoted(std::string_view path) {
  std::string quoted;
  quoted.reserve(path.size() + 2);
  quoted += '\'';
  quoted += path;
  quoted += '\'';
  return quoted;
}
