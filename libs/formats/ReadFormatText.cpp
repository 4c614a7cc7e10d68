#include <algorithm>
#include <cstddef>
#include <optional>

#include "formats/CommentStripper.h"
#include "formats/FormatText.h"
#include "formats/PixelFormat.h"

// Reads the texts of FormatText.h back into bytes, for `show` and `--check`. The text
// is anyone's, so it is read line by line and bounded before anything is allocated.

namespace formats {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The next word of text, split at spaces and commas; empty at the end.
std::string_view NextWord(std::string_view& text) {
  while (!text.empty() && (IsSpace(text.front()) || text.front() == ',')) text.remove_prefix(1);
  std::size_t length = 0;
  while (length < text.size() && !IsSpace(text[length]) && text[length] != ',') ++length;
  const std::string_view word = text.substr(0, length);
  text.remove_prefix(length);
  return word;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Appended piece by piece: GCC 12 warns falsely of overlapping copies at -O3 otherwise.
std::string Quoted(std::string_view word, std::string_view then) {
  std::string text = "'";
  text.append(word).append("'").append(then);
  return text;
}

class Reader {
 public:
  explicit Reader(std::size_t unitBytes) : unitBytes_(unitBytes) {}

  // One line, without its line end; false after an error.
  bool Read(std::string_view rawLine) {
    ++lineNumber_;
    if (closed_) return true;
    const std::string line = comments_.Strip(rawLine);
    std::string_view rest = Trimmed(line);
    if (!opened_) {
      if (!rest.empty() && rest.front() == '#') return Directive(rest);
      const std::size_t brace = rest.find('{');
      if (brace != std::string_view::npos) {
        if (!read_.bytes.empty()) return Fail("'{' after values");
        opened_ = true;
        TakeDeclaredType(rest.substr(0, brace));
        rest.remove_prefix(brace + 1);
      }
    }
    const std::size_t close = rest.find('}');
    if (close != std::string_view::npos) {
      if (!opened_) return Fail("'}' without '{'");
      closed_ = true;
      rest = rest.substr(0, close);
    }
    return Values(rest);
  }

  std::variant<ReadBytes, FormatTextError> Finish() {
    if (error_) return *error_;
    if (opened_ && !closed_)
      return FormatTextError{"line " + std::to_string(lineNumber_) +
                             ": the array is not closed by '}'"};
    return std::move(read_);
  }

 private:
  bool Fail(const std::string& what) {
    error_ = FormatTextError{"line " + std::to_string(lineNumber_) + ": " + what};
    return false;
  }

  // "#define NAME_WIDTH w" and the like tell the size; other directives are skipped.
  bool Directive(std::string_view line) {
    std::string_view words = line;
    if (NextWord(words) != "#define") return true;
    const std::string_view name = NextWord(words);
    const std::string_view value = NextWord(words);
    std::optional<int>* size = nullptr;
    if (EndsWith(name, "_WIDTH") || EndsWith(name, "_width")) size = &read_.width;
    if (EndsWith(name, "_HEIGHT") || EndsWith(name, "_height")) size = &read_.height;
    if (size == nullptr || size->has_value()) return true;
    int number = 0;
    for (const char c : value) {
      if (c < '0' || c > '9' || number > kMaxSide / 10) return Fail(Quoted(value, " is no size"));
      number = number * 10 + (c - '0');
    }
    if (value.empty() || number < 1 || number > kMaxSide) return Fail(Quoted(value, " is no size"));
    *size = number;
    return true;
  }

  // A declaration says what its values are: with --array-type u8 a uint8_t array holds
  // the bytes of any format's memory, so its type decides over the format's unit.
  void TakeDeclaredType(std::string_view declarator) {
    std::string_view words = declarator;
    for (std::string_view word = NextWord(words); !word.empty(); word = NextWord(words)) {
      for (const PixelFormatFacts& facts : AllPixelFormats()) {
        if (word == facts.cType) unitBytes_ = static_cast<std::size_t>(facts.unitBytes);
      }
    }
  }

  static bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
  }

  bool Values(std::string_view rest) {
    for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
      if (!opened_ && word == ";") continue;
      if (word.size() < 3 || word[0] != '0' || (word[1] != 'x' && word[1] != 'X')) {
        return Fail(Quoted(word, " is no value 0x..."));
      }
      std::uint64_t value = 0;
      for (const char c : word.substr(2)) {
        const int digit = HexDigit(c);
        if (digit < 0) return Fail(Quoted(word, " is no value 0x..."));
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value >> (8 * unitBytes_) != 0) {
          std::string what(word);
          return Fail(
              what.append(" does not fit ").append(std::to_string(unitBytes_ * 8)).append(" bits"));
        }
      }
      // The unit as it lies in a little-endian processor's memory.
      for (std::size_t j = 0; j < unitBytes_; ++j) {
        read_.bytes.push_back(static_cast<std::uint8_t>(value >> (8 * j)));
      }
    }
    return true;
  }

  static constexpr int kMaxSide = 1 << 20;

  std::size_t unitBytes_;
  CommentStripper comments_;
  ReadBytes read_;
  std::optional<FormatTextError> error_;
  int lineNumber_ = 0;
  bool opened_ = false;
  bool closed_ = false;
};

}  // namespace

std::variant<ReadBytes, FormatTextError> ReadFormatText(std::string_view text,
                                                        const Encoding& encoding) {
  return ReadFormatText(text, static_cast<std::size_t>(FactsOf(encoding.format).unitBytes));
}

std::variant<ReadBytes, FormatTextError> ReadFormatText(std::string_view text,
                                                        std::size_t unitBytes) {
  if (text.size() > kMaxFormatTextBytes) {
    return FormatTextError{"the text is longer than " + std::to_string(kMaxFormatTextBytes) +
                           " bytes"};
  }
  Reader reader(unitBytes);
  // Lines end in LF, CR LF or CR alone.
  while (!text.empty()) {
    std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
      end = text.size();
    } else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    if (!reader.Read(line)) break;
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return reader.Finish();
}

}  // namespace formats
