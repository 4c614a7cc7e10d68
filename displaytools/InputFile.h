#pragma once

#include <QString>
#include <optional>
#include <string>

// The whole of a file a command reads besides its pictures (the text to --check, the
// text to show), as bytes; nothing when it cannot be read.
std::optional<std::string> ReadInputFile(const QString& path);
