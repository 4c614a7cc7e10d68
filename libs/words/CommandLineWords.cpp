/*
 * Shapes error texts for the command line by plain string edits.
 */
#include "words/CommandLineWords.h"

#include <algorithm>

// Replaces character by character, so CR LF becomes two blanks.
std::string OneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

std::string NumberedErrorText(const RunTimeError& error) {
  std::string text = "error ";
  text.append(std::to_string(ToInt(error.number))).append(": ").append(error.text);
  return text;
}

std::string UsageErrorText(std::string parserText) { return parserText + '.'; }
