#pragma once

#include <string>
#include <system_error>

// What failed while a text was written: the step, the file, and the system's reason.
// Facts only; each program puts them in its own words (words/RunTimeError.h).
enum class OutputStep {
  kCreate,         // the file, or its staged copy, could not be made
  kReplace,        // an existing file may not be replaced, or the replacement failed
  kWrite,          // the text, or forcing it to the disk
  kWriteUnopened,  // a write to a file that was never opened: the caller's fault
  kClose,
};

struct OutputError {
  OutputStep step = OutputStep::kWrite;
  std::string description;  // names the file, e.g. "the output file 'image.c'"
  std::error_code code;     // the system's reason; a generic (errno) code where we chose it
};
