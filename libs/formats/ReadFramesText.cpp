#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "formats/FramesText.h"

// Reads a frames header (FramesText.h) back, for `show --frame`: the table names each
// frame's array and delay, and each array is read as a declaration is.

namespace formats {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

std::optional<int> Number(std::string_view text) {
  text = Trimmed(text);
  int number = 0;
  const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || at != text.data() + text.size() || number < 0) {
    return std::nullopt;
  }
  return number;
}

// One line of the table: {"NAME", width, height, NAME, delay},
struct TableEntry {
  std::string name;
  int delayMs = 0;
};

std::optional<TableEntry> ReadEntry(std::string_view line) {
  line = Trimmed(line);
  if (!line.starts_with("{\"") || !line.ends_with("},")) return std::nullopt;
  line = line.substr(2, line.size() - 4);
  const std::size_t quote = line.find('"');
  if (quote == std::string_view::npos) return std::nullopt;
  TableEntry entry{std::string(line.substr(0, quote)), 0};
  std::string_view rest = line.substr(quote + 1);
  const std::size_t comma = rest.rfind(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto delay = Number(rest.substr(comma + 1));
  if (!delay) return std::nullopt;
  entry.delayMs = *delay;
  return entry;
}

// The number N of BASE_frame_N.
int FrameNumberOf(std::string_view name, int otherwise) {
  const std::size_t at = name.rfind("_frame_");
  if (at == std::string_view::npos) return otherwise;
  const auto number = Number(name.substr(at + 7));
  return number && *number > 0 ? *number : otherwise;
}

// The lines of text with the line's number and where each begins, ends LF, CR LF or CR.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  int number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    if (!each(line, ++number, at)) return;
    at = end + 1;
  }
}

// The array that "#define NAME_WIDTH" opens, or nothing.
std::optional<std::string> OpenedArray(std::string_view line) {
  line = Trimmed(line);
  constexpr std::string_view kDefine = "#define ";
  if (!line.starts_with(kDefine)) return std::nullopt;
  line.remove_prefix(kDefine.size());
  const std::string_view name = line.substr(0, line.find_first_of(" \t"));
  constexpr std::string_view kWidth = "_WIDTH";
  if (name.size() <= kWidth.size() || !name.ends_with(kWidth)) return std::nullopt;
  return std::string(name.substr(0, name.size() - kWidth.size()));
}

// What one pass over the text finds: each array's text, from its "#define NAME_WIDTH" to
// the "};" line after it, apart from every other's so that each is read once; and the
// table's lines.
struct FramesPieces {
  std::map<std::string, std::string_view> arrays;
  std::vector<TableEntry> entries;
  std::optional<FormatTextError> error;
};

FramesPieces FindPieces(std::string_view text) {
  FramesPieces parts;
  std::optional<std::string> open;
  std::size_t openedAt = 0;
  bool inTable = false;
  ForEachLine(text, [&](std::string_view line, int number, std::size_t at) {
    const std::string_view trimmed = Trimmed(line);
    if (inTable) {
      if (trimmed == "};") return false;
      auto entry = ReadEntry(trimmed);
      if (!entry) {
        parts.error = FormatTextError{"line " + std::to_string(number) +
                                      ": no frame {\"NAME\", width, height, NAME, delay}"};
        return false;
      }
      parts.entries.push_back(std::move(*entry));
      return true;
    }
    if (open) {
      if (trimmed == "};") {
        parts.arrays.emplace(*open, text.substr(openedAt, at + line.size() - openedAt));
        open.reset();
      }
      return true;
    }
    if ((open = OpenedArray(trimmed))) {
      openedAt = at;
      return true;
    }
    inTable = trimmed.ends_with("_COUNT] = {") && trimmed.find("_frame ") != std::string::npos;
    return true;
  });
  return parts;
}

}  // namespace

bool IsFramesText(std::string_view text) {
  bool found = false;
  ForEachLine(text, [&](std::string_view line, int, std::size_t) {
    line = Trimmed(line);
    found = line.starts_with("struct ") && line.ends_with("_frame {");
    return !found;
  });
  return found;
}

std::variant<std::vector<ReadFrame>, FormatTextError> ReadFramesText(std::string_view text,
                                                                     const Encoding& encoding) {
  if (text.size() > kMaxFormatTextBytes) {
    return FormatTextError{"the text is longer than " + std::to_string(kMaxFormatTextBytes) +
                           " bytes"};
  }
  FramesPieces parts = FindPieces(text);
  if (parts.error) return *parts.error;
  if (parts.entries.empty()) return FormatTextError{"the text has no table of frames"};
  std::vector<ReadFrame> frames;
  for (const TableEntry& entry : parts.entries) {
    const auto array = parts.arrays.find(entry.name);
    if (array == parts.arrays.end()) {
      return FormatTextError{"the frame " + entry.name + " has no array, or stands twice"};
    }
    auto read = ReadFormatText(array->second, encoding);
    // Each array is read once: a name the table gives again finds none.
    parts.arrays.erase(array);
    if (auto* wrong = std::get_if<FormatTextError>(&read)) {
      return FormatTextError{entry.name + ": " + wrong->text};
    }
    const int number = FrameNumberOf(entry.name, static_cast<int>(frames.size()) + 1);
    frames.push_back({number, entry.delayMs, std::move(std::get<ReadBytes>(read))});
  }
  return frames;
}

}  // namespace formats
