#pragma once

#include <string>
#include <string_view>

// The text of maskcraft's exception report: the message, with a full stop added
// unless it is empty or already ends in a character at or below "." (a full stop, a
// closing bracket...). Bytes of UTF-8 sequences count as above ".", as the
// characters they spell do.
std::string ReportText(std::string_view message);
