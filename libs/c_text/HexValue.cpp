#include "c_text/HexValue.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// Appended piece by piece: GCC 12 warns falsely of overlapping copies for
// "'" + std::string(...) at -O3.
std::string QuotedThen(std::string_view text, std::string_view then) {
  std::string quoted = "'";
  quoted.append(text).append("'").append(then);
  return quoted;
}

std::variant<std::uint32_t, std::string> HexValue(std::string_view token, std::uint32_t maximum) {
  if (token.size() < 3 || token[0] != '0' || (token[1] != 'x' && token[1] != 'X')) {
    return QuotedThen(token, " is no value 0x...");
  }
  std::uint64_t value = 0;
  for (const char c : token.substr(2)) {
    const int digit = HexDigit(c);
    if (digit < 0) return QuotedThen(std::string_view(&c, 1), " is no hexadecimal digit");
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > maximum) return std::string(token) + " is out of range";
  }
  return static_cast<std::uint32_t>(value);
}
