#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

// A whole number of decimal digits alone, without a sign, as the options take counts and
// sizes; nothing for any other text, or past int.
inline std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      text.front() == '-' || text.front() == '+') {
    return std::nullopt;
  }
  return number;
}
