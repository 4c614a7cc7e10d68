#pragma once

#include <QString>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

// The whole of a file a command reads besides its pictures (the text to --check, the
// text to show), as bytes, at most most of them; nothing when it cannot be read.
std::optional<std::string> ReadInputFile(
    const QString& path, std::size_t most = std::numeric_limits<std::size_t>::max());

// The text show reads: a file, or standard input for "-", the one place where a text's
// name means it. At most most bytes are read, so that a caller that allows fewer can
// tell a text too long without holding all of it.
class TextInput {
 public:
  static inline const QString kStandardInput = QStringLiteral("-");

  explicit TextInput(QString name) : name_(std::move(name)) {}

  [[nodiscard]] std::optional<std::string> Read(std::size_t most) const;
  // The text's name in a message: the quoted path, or "standard input".
  [[nodiscard]] std::string NameInMessages() const;

 private:
  QString name_;
};
