#pragma once

#include <string>

// A failure that reaches the user as a numbered error, the way the tool's
// run time reports them: e.g. 76 "Path not found", 70 "Permission denied",
// 61 "Disk full". The text names what failed and the path.
struct RunTimeError {
  int number = 0;
  std::string text;
};
