#include "ShownText.h"

#include <optional>

#include "ArrayOpening.h"
#include "TextLines.h"
#include "common/Ordinal.h"
#include "masks/RowMaskEncoder.h"
#include "rgb565/Display.h"
#include "rgb565/Rgb565Format.h"

namespace {

// The formats' facts are their encoders': the side of a block of masks, the stream's
// count, its separator bare or as the declaration's comment, the declared types.
constexpr int kMaskSide = kMaskSize;
constexpr std::size_t kStreamCount = std::size_t{kDisplayWidth} * kDisplayHeight;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::string_view kSeparatorComment =
    kCommentedSeparator.substr(1, kCommentedSeparator.size() - 2);
constexpr std::string_view kStreamType = kRgb565Type;

ShownTextError At(const TextLine& line, const std::string& what) {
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

// An error when the declaration's first line declares other than type[count].
std::optional<ShownTextError> CheckOpening(const TextLine& line, const ArrayOpening& opening,
                                           std::string_view type, std::size_t count,
                                           std::string_view what) {
  const std::string wanted = std::string(type) + " NAME[" + std::to_string(count) + "]";
  if (opening.type != type || opening.count != std::to_string(count)) {
    return At(line, std::string(what) + " is declared as " + wanted);
  }
  return std::nullopt;
}

bool IsOpening(const TextLine& line, std::string_view type) {
  const auto opening = ReadArrayOpening(line.text);
  return opening && opening->type == type;
}

// --- Row masks ---

bool IsMaskComment(std::string_view text) { return text.starts_with("//"); }

ShownPicture DrawnMasks(const std::vector<std::vector<std::uint32_t>>& blocks,
                        std::vector<std::string> warnings) {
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

// The drawing after "//" is a comment: where it says otherwise, the value counts and
// the row gets a warning.
std::optional<std::string> DrawingWarning(const TextLine& line, std::string_view value,
                                          std::uint32_t row, std::string_view rest) {
  std::string drawn = "//";
  for (int bit = kMaskSide - 1; bit >= 0; --bit) drawn += (row >> bit) & 1u ? '1' : '0';
  if (Trimmed(rest) == drawn) return std::nullopt;
  return "line " + std::to_string(line.number) + ": the drawing is not " + std::string(value) +
         "; the value is drawn";
}

std::variant<ShownPicture, ShownTextError> ReadMasks(std::string_view text) {
  std::vector<std::vector<std::uint32_t>> blocks;
  std::vector<std::string> warnings;
  std::optional<std::vector<std::uint32_t>> open;  // the block being read
  std::size_t openedAt = 0;
  TextLines lines(text);
  for (TextLine line; lines.Next(line);) {
    if (!open) {
      if (line.text.empty() || IsMaskComment(line.text)) continue;
      if (const auto opening = ReadArrayOpening(line.text)) {
        if (auto error =
                CheckOpening(line, *opening, kMaskType, kMaskSide, "a block of row masks")) {
          return *error;
        }
      } else if (line.text != "{") {
        return At(line, "a block of row masks begins with \"{\"");
      }
      if (blocks.size() == kMaxMaskBlocks) {
        return At(line, "more than " + std::to_string(kMaxMaskBlocks) + " blocks of row masks");
      }
      open.emplace();
      openedAt = line.number;
      continue;
    }
    if (line.text == "}" || line.text == "};") {
      if (open->size() != kMaskSide) {
        return At(line, "the block from line " + std::to_string(openedAt) + " has " +
                            std::to_string(open->size()) + " rows, not 32");
      }
      blocks.push_back(std::move(*open));
      open.reset();
      continue;
    }
    if (open->size() == kMaskSide) return At(line, "a block has 32 rows, then \"}\"");
    const auto comma = line.text.find(',');
    const std::string_view token = Trimmed(line.text.substr(0, comma));
    const auto value = HexValue(token, 0xFFFFFFFFu);
    if (const auto* what = std::get_if<std::string>(&value)) return At(line, *what);
    const std::uint32_t row = std::get<std::uint32_t>(value);
    open->push_back(row);
    const std::string_view rest =
        comma == std::string_view::npos ? "" : line.text.substr(comma + 1);
    if (auto warning = DrawingWarning(line, token, row, rest)) warnings.push_back(*warning);
  }
  if (open) return ShownTextError{"line " + std::to_string(openedAt) + ": the block has no \"}\""};
  if (blocks.empty()) return ShownTextError{"no block of row masks"};
  return DrawnMasks(blocks, std::move(warnings));
}

// --- RGB565 stream ---

std::uint32_t Widen(std::uint32_t value, std::uint32_t maximum) {
  return (value * 255 + maximum / 2) / maximum;
}

std::uint32_t FromRgb565(std::uint32_t value) {
  return Widen(value >> 11, 31) << 16 | Widen((value >> 5) & 63, 63) << 8 | Widen(value & 31, 31);
}

// The separator word ahead of token, bare or as the declared form's comment; token
// without it, or nothing when it has none.
std::optional<std::string_view> AfterSeparator(std::string_view token) {
  for (const std::string_view separator : {kSeparatorWord, kSeparatorComment}) {
    if (token.starts_with(separator)) return Trimmed(token.substr(separator.size()));
  }
  return std::nullopt;
}

// The values of one line of the stream, appended to values.
std::optional<ShownTextError> ReadStreamLine(const TextLine& line,
                                             std::vector<std::uint32_t>& values) {
  std::string_view rest = line.text;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    std::string_view token = Trimmed(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    if (token.empty()) {
      if (comma == std::string_view::npos) break;
      return At(line, "an empty value between two commas");
    }
    if (const auto after = AfterSeparator(token)) {
      if (values.size() != static_cast<std::size_t>(kSeparatorAfter)) {
        // Appended piece by piece, as QuotedThen is, for GCC 12's false warning.
        std::string what = "\"";
        what.append(kSeparatorWord).append("\" stands after the ");
        what.append(Ordinal(static_cast<std::uint64_t>(kSeparatorAfter)));
        what.append(" value, not after the ").append(Ordinal(values.size()));
        return At(line, what);
      }
      token = *after;
    }
    if (comma == std::string_view::npos) return At(line, "a value without its \",\"");
    const auto value = HexValue(token, 0xFFFFu);
    if (const auto* what = std::get_if<std::string>(&value)) return At(line, *what);
    if (values.size() == kStreamCount) return At(line, "more than 23232 values");
    values.push_back(FromRgb565(std::get<std::uint32_t>(value)));
  }
  return std::nullopt;
}

ShownPicture DrawnStream(const std::vector<std::uint32_t>& values) {
  ShownPicture picture;
  picture.width = kDisplayWidth;
  picture.height = kDisplayHeight;
  picture.pixels.resize(kStreamCount);
  // Column after column.
  for (std::size_t i = 0; i < kStreamCount; ++i) {
    const std::size_t x = i / kDisplayHeight;
    const std::size_t y = i % kDisplayHeight;
    picture.pixels[y * kDisplayWidth + x] = values[i];
  }
  return picture;
}

std::variant<ShownPicture, ShownTextError> ReadRgb565(std::string_view text) {
  std::vector<std::uint32_t> values;
  values.reserve(kStreamCount);
  std::optional<TextLine> last;
  std::optional<TextLine> declaredAt;  // the declaration's first line
  bool closed = false;                 // its "};" is read
  TextLines lines(text);
  for (TextLine line; lines.Next(line);) {
    if (line.text.empty()) continue;
    if (closed) return At(line, "text after the declaration's \"};\"");
    if (!last) {
      if (const auto opening = ReadArrayOpening(line.text)) {
        if (auto error =
                CheckOpening(line, *opening, kStreamType, kStreamCount, "an RGB565 stream")) {
          return *error;
        }
        declaredAt = line;
        last = line;
        continue;
      }
    }
    last = line;
    if (declaredAt && line.text == "};") {
      closed = true;
      continue;
    }
    if (auto error = ReadStreamLine(line, values)) return *error;
  }
  if (values.size() != kStreamCount) {
    const std::string count = std::to_string(values.size()) + " values, not 23232";
    return last ? At(*last, count) : ShownTextError{count};
  }
  if (declaredAt && !closed) return At(*declaredAt, "the declaration has no \"};\"");
  return DrawnStream(values);
}

}  // namespace

std::variant<ShownPicture, ShownTextError> ReadShownText(std::string_view text) {
  if (text.size() > kMaxShownTextBytes) {
    return ShownTextError{"the text is longer than " + std::to_string(kMaxShownTextBytes >> 20) +
                          " MiB"};
  }
  TextLines lines(text);
  for (TextLine line; lines.Next(line);) {
    if (line.text.empty()) continue;
    if (line.text == "{" || IsMaskComment(line.text) || IsOpening(line, kMaskType)) {
      return ReadMasks(text);
    }
    if (line.text.starts_with("0x") || line.text.starts_with("0X") ||
        IsOpening(line, kStreamType)) {
      return ReadRgb565(text);
    }
    return At(line, "neither row masks nor an RGB565 stream begins so");
  }
  return ShownTextError{"the text is empty"};
}
