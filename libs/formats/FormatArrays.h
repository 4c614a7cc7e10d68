#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formats/Encoding.h"
#include "formats/FormatText.h"

namespace formats {

// One array of a text of FormatText.h, read back: the name its declaration gives it
// (empty for plain C text, which declares nothing), its bytes and its size.
struct ReadArray {
  std::string name;
  ReadBytes read;
};

// Every array of a text, in the text's order: each array of a header (HeaderText, or the
// source file of --source), without the header's table of them; or the one array of
// plain C text, a declaration or an XBM file, as ReadFormatText reads it. An array
// begins at a line as the writers write its first one, "static const uint8_t logo[1024]
// = {" (or "const ...", attributes after the brackets); the directives and blank lines
// right above it, its NAME_WIDTH and NAME_HEIGHT, are its own. A declared array's values
// are units of its type, uint8_t, uint16_t or uint32_t (the palette beside an index
// format's values is of another type than they), else of the encoding's format. A fault
// names its line of the whole text. A text longer than kMaxFormatTextBytes is refused before it is
// read.
std::variant<std::vector<ReadArray>, FormatTextError> ReadFormatArrays(std::string_view text,
                                                                       const Encoding& encoding);

// Where each array of a text stands, as ReadFormatArrays finds them before it reads them:
// its name, its lines and the number of the first of them in the whole text. A text of
// one array or none is itself. A text longer than kMaxFormatTextBytes is refused.
struct ArrayText {
  std::string name;
  std::string_view text;
  std::size_t firstLine = 1;
};
std::variant<std::vector<ArrayText>, FormatTextError> FormatArrayTexts(std::string_view text);

// A fault of an array's lines from firstLine on, named by its line of the whole text.
FormatTextError InWholeText(FormatTextError error, std::size_t firstLine);

}  // namespace formats
