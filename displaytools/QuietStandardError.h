#pragma once

// While one lives, whatever is written to standard error goes nowhere: the picture
// decoders' own complaints (libpng prints "libpng error: ..." itself, past Qt), which
// would stand beside the program's one line on failure. --verbose keeps them.
class QuietStandardError {
 public:
  explicit QuietStandardError(bool quiet);
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;  // the real standard error while it is sent away
};
