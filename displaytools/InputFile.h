#pragma once

#include <QString>
#include <string>
#include <variant>

// Why a file could not be read: empty when there is no file at the path (a dangling
// link, a file that has gone), else in words that follow "cannot read 'FILE': ".
struct InputFileFault {
  std::string reason;
};

// The whole of a file a command reads besides its pictures (the text to --check, the
// text to show), as bytes. Only a regular file is read: a folder, a pipe or a device
// is refused before it is opened, so that nothing waits for a writer or reads on
// without end, and no failure leaves as an exception.
std::variant<std::string, InputFileFault> ReadInputFile(const QString& path);

// "cannot read 'FILE'" and the reason, if any, for a failure line; purpose, when not
// empty, follows the name (" to check it").
std::string CannotRead(const QString& path, const InputFileFault& fault,
                       const std::string& purpose = {});
