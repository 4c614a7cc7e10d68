#pragma once

#include <QString>
#include <string>

// --declare NAME: the commands' text as a C declaration that compiles as it is, with
// #include <stdint.h> above it.

// Whether name can be declared in C: letters, digits and "_", not first a digit, and no
// keyword.
bool IsCIdentifier(const QString& name);

// maskcraft's 34 lines (one picture) as "static const uint32_t NAME[32] = {" ... "};".
std::string DeclareMasks(const std::string& name, const std::string& lines);

// panelcast's stream as "static const uint16_t NAME[23232] = {" ... "};", its separator
// word made a comment; line ends stay carriage returns, as in the stream.
std::string DeclareRgb565(const std::string& name, const std::string& stream);
