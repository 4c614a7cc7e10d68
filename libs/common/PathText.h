#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A path as messages show it: the characters it was made of, as UTF-8 on every
// system. A Windows path holds UTF-16, which this turns straight into UTF-8, so no
// 8-bit code page can lose a character on the way.
inline std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The path that UTF-8 text names, the way back: on Windows the characters become the
// UTF-16 name the system knows; elsewhere the bytes are the name as they are, so that
// a name that is no valid UTF-8 still reaches its file.
inline std::filesystem::path PathFromText(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
