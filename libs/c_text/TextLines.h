#pragma once

#include <cstddef>
#include <string_view>

// A line of a text, without its line end, its indentation and its trailing blanks.
struct TextLine {
  std::size_t number = 0;  // from 1
  std::string_view text;
};

// The lines of a text one by one, so that reading them allocates nothing. CR LF, LF and
// CR alone each end a line; a last line end adds no empty line.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : rest_(text) {}

  // The next line into line; false after the last.
  bool Next(TextLine& line);

 private:
  std::string_view rest_;
  std::size_t number_ = 0;
};

// text without the spaces and tabs at its ends.
std::string_view Trimmed(std::string_view text);
