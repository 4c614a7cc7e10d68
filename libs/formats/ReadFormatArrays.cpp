#include <cstddef>
#include <optional>

#include "formats/CommentStripper.h"
#include "formats/FormatArrays.h"

// A header holds several arrays, each read by ReadFormatText from where its lines begin:
// this reader only finds where each array begins, so that a header's arrays read exactly
// as the same arrays declared alone.

namespace formats {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierChar(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Whether a declaration's words before its name make it no array of values: a structure
// (the header's table and its type) or a declaration of values that stand elsewhere.
bool DeclaresNoValues(std::string_view words) {
  while (!words.empty()) {
    while (!words.empty() && IsBlank(words.front())) words.remove_prefix(1);
    std::size_t length = 0;
    while (length < words.size() && !IsBlank(words[length])) ++length;
    const std::string_view word = words.substr(0, length);
    if (word == "struct" || word == "union" || word == "extern") return true;
    words.remove_prefix(length);
  }
  return false;
}

// The name an array's first line declares, once its comments are gone: "logo" of
// "static const uint8_t logo[1024] = {"; none for any other line.
std::optional<std::string_view> ArrayNamed(std::string_view line) {
  line = Trimmed(line);
  const std::size_t bracket = line.find('[');
  const std::size_t equals = line.rfind('=');
  if (!line.ends_with('{') || bracket == std::string_view::npos ||
      equals == std::string_view::npos || equals < bracket) {
    return std::nullopt;
  }
  const std::string_view declared = Trimmed(line.substr(0, bracket));
  std::size_t nameStart = declared.size();
  while (nameStart > 0 && IsIdentifierChar(declared[nameStart - 1])) --nameStart;
  // A type stands before the name, and a name begins with no digit.
  if (nameStart == 0 || nameStart == declared.size() || IsDigit(declared[nameStart]) ||
      !IsBlank(declared[nameStart - 1]) || DeclaresNoValues(declared.substr(0, nameStart))) {
    return std::nullopt;
  }
  return declared.substr(nameStart);
}

// A directive (#define NAME_WIDTH w) or a line with nothing to read: such lines right
// above an array are its own.
bool GoesWithTheNextArray(std::string_view line) {
  line = Trimmed(line);
  return line.empty() || line.front() == '#';
}

// Where one array's lines begin.
struct ArrayStart {
  std::size_t offset = 0;
  std::size_t line = 1;
  std::string name;
};

struct Scan {
  std::vector<ArrayStart> arrays;
  std::size_t externLine = 0;  // the first declaration of values that stand elsewhere
};

Scan ScanArrays(std::string_view text) {
  Scan scan;
  CommentStripper comments;
  std::optional<ArrayStart> above;  // the first of the lines just above that go with an array
  std::size_t offset = 0;
  for (std::size_t number = 1; offset < text.size(); ++number) {
    std::size_t end = text.find_first_of("\r\n", offset);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(offset, end - offset);
    const bool inComment = comments.InComment();
    const std::string line = comments.Strip(raw);
    const auto name = ArrayNamed(line);
    if (name) {
      ArrayStart start = above.value_or(ArrayStart{offset, number, {}});
      start.name = *name;
      scan.arrays.push_back(std::move(start));
      above.reset();
    } else if (!inComment && GoesWithTheNextArray(line)) {
      if (!above) above = ArrayStart{offset, number, {}};
    } else {
      above.reset();
      if (scan.externLine == 0 && Trimmed(line).starts_with("extern ") &&
          line.find('[') != std::string::npos) {
        scan.externLine = number;
      }
    }
    // Lines end in LF, CR LF or CR alone.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    offset = end + 1;
  }
  return scan;
}

}  // namespace

FormatTextError InWholeText(FormatTextError error, std::size_t firstLine) {
  constexpr std::string_view kLine = "line ";
  if (!error.text.starts_with(kLine)) return error;
  std::size_t end = kLine.size();
  std::size_t number = 0;
  while (end < error.text.size() && IsDigit(error.text[end])) {
    number = number * 10 + static_cast<std::size_t>(error.text[end] - '0');
    ++end;
  }
  if (end == kLine.size()) return error;
  std::string text(kLine);
  text.append(std::to_string(number + firstLine - 1)).append(error.text, end);
  return FormatTextError{text};
}

std::variant<std::vector<ArrayText>, FormatTextError> FormatArrayTexts(std::string_view text) {
  // The reader's own refusal, before a line is looked at.
  if (text.size() > kMaxFormatTextBytes) {
    return std::get<FormatTextError>(ReadFormatText(text, std::size_t{1}));
  }
  const Scan scan = ScanArrays(text);
  if (scan.arrays.empty() && scan.externLine > 0) {
    return FormatTextError{"line " + std::to_string(scan.externLine) +
                           ": the array is declared extern, and its values stand in the file "
                           "that defines it"};
  }
  std::vector<ArrayText> arrays;
  if (scan.arrays.size() < 2) {
    std::string name = scan.arrays.empty() ? std::string() : scan.arrays.front().name;
    arrays.push_back({std::move(name), text, 1});
    return arrays;
  }
  for (std::size_t i = 0; i < scan.arrays.size(); ++i) {
    // The first array's lines begin with the text, whatever stands above them.
    const std::size_t begin = i == 0 ? 0 : scan.arrays[i].offset;
    const std::size_t firstLine = i == 0 ? 1 : scan.arrays[i].line;
    const std::size_t end = i + 1 < scan.arrays.size() ? scan.arrays[i + 1].offset : text.size();
    arrays.push_back({scan.arrays[i].name, text.substr(begin, end - begin), firstLine});
  }
  return arrays;
}

std::variant<std::vector<ReadArray>, FormatTextError> ReadFormatArrays(std::string_view text,
                                                                       const Encoding& encoding) {
  auto found = FormatArrayTexts(text);
  if (auto* error = std::get_if<FormatTextError>(&found)) return std::move(*error);
  std::vector<ReadArray> arrays;
  for (const ArrayText& array : std::get<std::vector<ArrayText>>(found)) {
    auto read = ReadFormatText(array.text, encoding);
    if (auto* error = std::get_if<FormatTextError>(&read)) {
      return InWholeText(std::move(*error), array.firstLine);
    }
    arrays.push_back({array.name, std::move(std::get<ReadBytes>(read))});
  }
  return arrays;
}

}  // namespace formats
