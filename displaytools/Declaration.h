#pragma once

#include <QString>
#include <optional>
#include <string>

// --declare NAME: the commands' text as a C declaration that compiles as it is, with
// #include <stdint.h> above it.

// Why name cannot be the declared array's, as the one line of a usage error; nothing
// when it can. The declaration compiles as C (C99 to C23) and C++ (to C++23) after
// <stdint.h>, so its name is an identifier (letters, digits and "_", not first a digit)
// and none of either language's keywords, standard type names, <stdint.h>'s macros,
// reserved names or "main".
std::optional<QString> WhyNotDeclarable(const QString& name);

// maskcraft's 34 lines (one picture) as "static const uint32_t NAME[32] = {" ... "};".
std::string DeclareMasks(const std::string& name, const std::string& lines);

// panelcast's stream as "static const uint16_t NAME[23232] = {" ... "};", its separator
// word made a comment; line ends stay carriage returns, as in the stream.
std::string DeclareRgb565(const std::string& name, const std::string& stream);
