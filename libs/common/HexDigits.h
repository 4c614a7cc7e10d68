#pragma once

// The digits of the C initializers both tools write: upper case, as firmware
// sources conventionally spell hexadecimal constants.
inline constexpr char kHexDigits[] = "0123456789ABCDEF";
