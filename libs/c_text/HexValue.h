#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// "0x" and hexadecimal digits, the whole of token, at most maximum; or why not.
std::variant<std::uint32_t, std::string> HexValue(std::string_view token, std::uint32_t maximum);

// text in single quotes, then what follows.
std::string QuotedThen(std::string_view text, std::string_view then);
