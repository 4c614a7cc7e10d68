#include "ShownText.h"

#include <optional>
#include <string_view>

#include "common/Ordinal.h"
#include "rgb565/Display.h"

namespace {

constexpr int kMaskSide = 32;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::string_view kSeparatorWord = "Trennzeichen";

struct Line {
  std::size_t number;  // from 1
  std::string_view text;
};

// CR LF, LF and CR alone each end a line; a last line end adds no empty line.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back({lines.size() + 1, text.substr(start, i - start)});
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back({lines.size() + 1, text.substr(start)});
  return lines;
}

ShownTextError At(const Line& line, const std::string& what) {
  return {"line " + std::to_string(line.number) + ": " + what};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// text in single quotes, then what follows. Appended piece by piece: GCC 12 warns
// falsely of overlapping copies for "'" + std::string(...) at -O3.
std::string QuotedThen(std::string_view text, std::string_view then) {
  std::string quoted = "'";
  quoted.append(text).append("'").append(then);
  return quoted;
}

// "0x" and hexadecimal digits, the whole of token, at most maximum.
std::variant<std::uint32_t, std::string> HexValue(std::string_view token, std::uint32_t maximum) {
  if (token.size() < 3 || token[0] != '0' || (token[1] != 'x' && token[1] != 'X')) {
    return QuotedThen(token, " is no value 0x...");
  }
  std::uint64_t value = 0;
  for (const char c : token.substr(2)) {
    const int digit = HexDigit(c);
    if (digit < 0) return QuotedThen(std::string_view(&c, 1), " is no hexadecimal digit");
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > maximum) return std::string(token) + " is out of range";
  }
  return static_cast<std::uint32_t>(value);
}

// --- Row masks ---

bool IsMaskComment(std::string_view text) { return text.starts_with("//"); }

std::variant<ShownPicture, ShownTextError> ReadMasks(const std::vector<Line>& lines) {
  std::vector<std::vector<std::uint32_t>> blocks;
  std::vector<std::string> warnings;
  std::optional<std::vector<std::uint32_t>> open;  // the block being read
  std::size_t openedAt = 0;
  for (const Line& line : lines) {
    if (!open) {
      if (line.text.empty() || IsMaskComment(line.text)) continue;
      if (line.text != "{") return At(line, "a block of row masks begins with \"{\"");
      open.emplace();
      openedAt = line.number;
      continue;
    }
    if (line.text == "}") {
      if (open->size() != kMaskSide) {
        return At(line, "the block from line " + std::to_string(openedAt) + " has " +
                            std::to_string(open->size()) + " rows, not 32");
      }
      blocks.push_back(*open);
      open.reset();
      continue;
    }
    if (open->size() == kMaskSide) return At(line, "a block has 32 rows, then \"}\"");
    const auto comma = line.text.find(',');
    const auto value = HexValue(line.text.substr(0, comma), 0xFFFFFFFFu);
    if (const auto* what = std::get_if<std::string>(&value)) return At(line, *what);
    const std::uint32_t row = std::get<std::uint32_t>(value);
    open->push_back(row);
    // The drawing after "//" is a comment: where it says otherwise, the value counts.
    const std::string_view rest =
        comma == std::string_view::npos ? "" : line.text.substr(comma + 1);
    std::string drawn;
    for (int bit = kMaskSide - 1; bit >= 0; --bit) drawn += (row >> bit) & 1u ? '1' : '0';
    if (rest != " //" + drawn) {
      warnings.push_back("line " + std::to_string(line.number) + ": the drawing is not " +
                         std::string(line.text.substr(0, comma)) + "; the value is drawn");
    }
  }
  if (open) return ShownTextError{"line " + std::to_string(openedAt) + ": the block has no \"}\""};
  if (blocks.empty()) return ShownTextError{"no block of row masks"};

  ShownPicture picture;
  picture.width = kMaskSide * static_cast<int>(blocks.size());
  picture.height = kMaskSide;
  picture.warnings = std::move(warnings);
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * kMaskSide);
  for (std::size_t block = 0; block < blocks.size(); ++block) {
    for (int y = 0; y < kMaskSide; ++y) {
      for (int x = 0; x < kMaskSide; ++x) {
        const bool set = (blocks[block][static_cast<std::size_t>(y)] >> (kMaskSide - 1 - x)) & 1u;
        const std::size_t at =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
            block * kMaskSide + static_cast<std::size_t>(x);
        picture.pixels[at] = set ? kBlack : kWhite;
      }
    }
  }
  return picture;
}

// --- RGB565 stream ---

std::uint32_t Widen(std::uint32_t value, std::uint32_t maximum) {
  return (value * 255 + maximum / 2) / maximum;
}

std::uint32_t FromRgb565(std::uint32_t value) {
  return Widen(value >> 11, 31) << 16 | Widen((value >> 5) & 63, 63) << 8 | Widen(value & 31, 31);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::variant<ShownPicture, ShownTextError> ReadRgb565(const std::vector<Line>& lines) {
  constexpr std::size_t kCount = std::size_t{kDisplayWidth} * kDisplayHeight;
  std::vector<std::uint32_t> values;
  values.reserve(kCount);
  const Line* last = nullptr;
  for (const Line& line : lines) {
    if (line.text.empty()) continue;
    last = &line;
    std::string_view rest = line.text;
    while (!rest.empty()) {
      const auto comma = rest.find(',');
      std::string_view token = Trimmed(rest.substr(0, comma));
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      if (token.empty()) {
        if (comma == std::string_view::npos) break;
        return At(line, "an empty value between two commas");
      }
      if (token.starts_with(kSeparatorWord)) {
        if (values.size() != static_cast<std::size_t>(kSeparatorAfter)) {
          return At(line, "\"Trennzeichen\" stands after the " +
                              Ordinal(static_cast<std::uint64_t>(kSeparatorAfter)) +
                              " value, not after the " + Ordinal(values.size()));
        }
        token = Trimmed(token.substr(kSeparatorWord.size()));
      }
      if (comma == std::string_view::npos) return At(line, "a value without its \",\"");
      const auto value = HexValue(token, 0xFFFFu);
      if (const auto* what = std::get_if<std::string>(&value)) return At(line, *what);
      if (values.size() == kCount) return At(line, "more than 23232 values");
      values.push_back(FromRgb565(std::get<std::uint32_t>(value)));
    }
  }
  if (values.size() != kCount) {
    const std::string count = std::to_string(values.size()) + " values, not 23232";
    return last ? At(*last, count) : ShownTextError{count};
  }
  ShownPicture picture;
  picture.width = kDisplayWidth;
  picture.height = kDisplayHeight;
  picture.pixels.resize(kCount);
  // Column after column.
  for (std::size_t i = 0; i < kCount; ++i) {
    const std::size_t x = i / kDisplayHeight;
    const std::size_t y = i % kDisplayHeight;
    picture.pixels[y * kDisplayWidth + x] = values[i];
  }
  return picture;
}

}  // namespace

std::variant<ShownPicture, ShownTextError> ReadShownText(const std::string& text) {
  const std::vector<Line> lines = SplitLines(text);
  for (const Line& line : lines) {
    if (line.text.empty()) continue;
    if (line.text == "{" || IsMaskComment(line.text)) return ReadMasks(lines);
    if (line.text.starts_with("0x") || line.text.starts_with("0X")) return ReadRgb565(lines);
    return At(line, "neither row masks nor an RGB565 stream begins so");
  }
  return ShownTextError{"the text is empty"};
}
