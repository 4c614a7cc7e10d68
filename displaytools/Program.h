#pragma once

#include <string>
#include <vector>

// The whole run of the program: reads the command line, carries out what it asks for
// and gives the exit status: 0 done, 1 failed, 2 a wrong command line. Whatever goes
// wrong is one line on standard error, an exception that nothing else caught too,
// never an abort.
class Program {
 public:
  explicit Program(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

  int Run() const;

 private:
  // What a failure line names when nothing better is known: the command.
  std::string Command() const;

  std::vector<std::string> arguments_;  // UTF-8, the program's path first
};
