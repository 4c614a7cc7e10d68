#pragma once

#include <string>
#include <vector>

#include "Invocation.h"

// Reads the program's arguments (UTF-8, the program first): the command ("masks",
// "rgb565", "convert" or "show") with its files and options, or --help and --version,
// before or after a command. Options may stand anywhere; "--" ends them.
class CommandLine {
 public:
  static Invocation Read(const std::vector<std::string>& arguments);
  // The few lines that follow a usage error on standard error.
  static std::string ShortUsage();
};
