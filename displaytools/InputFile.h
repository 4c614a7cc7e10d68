#pragma once

#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

// Why a file could not be read: empty when there is no file at the path (a dangling
// link, a file that has gone), else in words that follow "cannot read 'FILE': ".
struct InputFileFault {
  std::string reason;
};

// A file a command reads besides its pictures (the text to --check, the text to show),
// as bytes, at most most of them. Only a regular file is read: a folder, a pipe or a
// device is refused before it is opened, so that nothing waits for a writer or reads on
// without end, and no failure leaves as an exception.
std::variant<std::string, InputFileFault> ReadInputFile(
    const std::string& path, std::size_t most = std::numeric_limits<std::size_t>::max());

// Standard input, in binary mode where the platform has a text mode, so that bytes
// arrive as written.
std::FILE* StandardInput();

// "cannot read 'FILE'" and the reason, if any, for a failure line; purpose, when not
// empty, follows the name (" to check it").
std::string CannotRead(const std::string& path, const InputFileFault& fault,
                       const std::string& purpose = {});

// The text show reads: a file, or standard input for "-", the one place where a text's
// name means it. At most most bytes are read, so that a caller that allows fewer can
// tell a text too long without holding all of it.
class TextInput {
 public:
  static constexpr std::string_view kStandardInput = "-";

  explicit TextInput(std::string name) : name_(std::move(name)) {}

  [[nodiscard]] std::variant<std::string, InputFileFault> Read(std::size_t most) const;
  // The text's name in a message: the quoted path, or "standard input".
  [[nodiscard]] std::string NameInMessages() const;

 private:
  std::string name_;
};
