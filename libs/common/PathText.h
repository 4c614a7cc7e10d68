#pragma once

#include <filesystem>
#include <string>

// A path as messages show it: the characters it was made of, as UTF-8 on every
// system. A Windows path holds UTF-16, which this turns straight into UTF-8, so no
// 8-bit code page can lose a character on the way.
inline std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
