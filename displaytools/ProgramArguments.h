#pragma once

#include <string>
#include <vector>

// The program's arguments as UTF-8, the program's own path first. On Windows they are
// taken from the UTF-16 command line, not from argv, whose 8-bit code page would lose
// every character it lacks, so that a file name in any script reaches its file.
// Elsewhere they are argv's bytes as they are.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);
