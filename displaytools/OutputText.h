#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "FileSystem.h"
#include "RunTimeError.h"

// Where a command's text goes: standard output for "-", otherwise a file that takes
// the place of an earlier one only once it is complete, so that a failure leaves the
// earlier file as it was.
class OutputText {
 public:
  static inline const QString kStandardOutput = QStringLiteral("-");

  // Standard output in binary mode where the platform has a text mode, so that
  // line ends reach it as written.
  static FileSystem::Handle StandardOutput();

  // Writes all of text to path, or to standard output for "-".
  [[nodiscard]] static std::optional<RunTimeError> Write(const QString& path,
                                                         std::string_view text);
};
