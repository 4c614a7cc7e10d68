#pragma once

#include <string_view>

// The facts of the RGB565 text, declared once for its encoder, its declaration and its
// reader: "0xHHHH," per pixel, a carriage return alone after every 15th value, and the
// separator after the display's left half (Display.h), bare as "Create" writes it or
// made a comment where the text stands in C source.
inline constexpr int kValuesPerLine = 15;
inline constexpr std::string_view kLineEnd = "\r";
inline constexpr std::string_view kSeparatorWord = "Trennzeichen";
inline constexpr std::string_view kSeparator = " Trennzeichen ";
inline constexpr std::string_view kCommentedSeparator = " /* Trennzeichen */ ";
// The element type of a declared array of these values.
inline constexpr std::string_view kRgb565Type = "uint16_t";
