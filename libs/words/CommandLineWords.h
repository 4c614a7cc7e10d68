#pragma once

#include <string>

#include "words/RunTimeError.h"

// How `displaytools` words a failure on its one line, for the web page to give the same
// lines for the same picture and options.

// text with its line breaks made blanks: a failure is one line of a build log.
std::string OneLine(std::string text);

// A numbered error as the command line prints it: "error N: text".
std::string NumberedErrorText(const RunTimeError& error);

// The options' parser words a fault as a sentence without a full stop; the command
// line's usage errors end with one.
std::string UsageErrorText(std::string parserText);
