/*
 * Judges the message by its last byte alone.
 */
#include "words/ReportText.h"

std::string ReportText(std::string_view message) {
  std::string text(message);
  // Without the cast, a signed char would make UTF-8 bytes negative.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}
