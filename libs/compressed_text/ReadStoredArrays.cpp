#include "compressed_text/ReadStoredArrays.h"

#include <algorithm>
#include <map>
#include <optional>

#include "compress/Decompress.h"
#include "compress/Definitions.h"
#include "compressed_text/CompressedText.h"
#include "formats/CommentStripper.h"
#include "formats/PixelFormat.h"

namespace compressed_text {

namespace {

using formats::FormatTextError;
using formats::ReadArray;
using formats::ReadBytes;

// Appended piece by piece: GCC 12 at -O2 warns falsely of overlapping copies in long +
// chains.
FormatTextError Fault(std::size_t line, std::string_view what) {
  std::string text = "line ";
  text.append(std::to_string(line)).append(": ").append(what);
  return FormatTextError{text};
}

// A whole number of decimal digits, up to limit; nothing for any other text.
std::optional<std::size_t> Number(std::string_view digits, std::size_t limit) {
  if (digits.empty()) return std::nullopt;
  std::size_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::size_t>(c - '0');
    if (value > limit) return std::nullopt;
  }
  return value;
}

struct Macro {
  std::string value;
  std::size_t line = 0;
};

// The "#define NAME VALUE" lines of an array's text, once their comments are gone, by
// name; and the line of the compressed comment, where one stands.
struct Lines {
  std::map<std::string, Macro, std::less<>> macros;
  std::optional<CommentFacts> comment;
  std::size_t commentLine = 0;
  std::size_t valuesLine = 0;  // where the values begin, at their '{'
};

Lines ReadLines(std::string_view text, std::size_t firstLine) {
  Lines read;
  formats::CommentStripper comments;
  std::size_t number = firstLine;
  while (!text.empty()) {
    std::size_t end = text.find_first_of("\r\n");
    const std::string_view raw = text.substr(0, end);
    if (end == std::string_view::npos) {
      end = text.size();
    } else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    const bool inComment = comments.InComment();
    if (!read.comment && !inComment) {
      read.comment = ReadCompressedComment(raw);
      if (read.comment) read.commentLine = number;
    }
    const std::string line = comments.Strip(raw);
    if (read.valuesLine == 0 && line.find('{') != std::string::npos) read.valuesLine = number;
    std::string_view words = line;
    const auto word = [&words] {
      while (!words.empty() && (words.front() == ' ' || words.front() == '\t')) {
        words.remove_prefix(1);
      }
      std::size_t length = 0;
      while (length < words.size() && words[length] != ' ' && words[length] != '\t') ++length;
      const std::string_view taken = words.substr(0, length);
      words.remove_prefix(length);
      return taken;
    };
    if (word() == "#define") {
      const std::string_view name = word();
      const std::string_view value = word();
      if (!name.empty())
        read.macros.try_emplace(std::string(name), Macro{std::string(value), number});
    }
    text.remove_prefix(std::min(end + 1, text.size()));
    ++number;
  }
  return read;
}

// How one array is stored, as its macros or its comment tell.
struct Stored {
  compress::Scheme scheme = compress::Scheme::kNone;
  std::size_t decodedSize = 0;
  compress::UnitSize unit = compress::UnitSize::kOne;
  std::size_t rows = 0;  // 0: no row index
};

// NAME_suffix as a number from least to most, or why not; nothing where it is not defined.
std::variant<std::optional<std::size_t>, FormatTextError> Defined(const Lines& lines,
                                                                  const std::string& name,
                                                                  std::size_t least,
                                                                  std::size_t most) {
  const auto found = lines.macros.find(name);
  if (found == lines.macros.end()) return std::optional<std::size_t>();
  const auto value = Number(found->second.value, most);
  if (!value || *value < least) {
    std::string what = name;
    what.append(" is '").append(found->second.value).append("', not a number from ");
    what.append(std::to_string(least)).append(" to ").append(std::to_string(most));
    return Fault(found->second.line, what);
  }
  return value;
}

// The stored facts of the array name whose macros lines holds; nothing when it has no
// NAME_COMPRESSION, and is no compressed array.
std::variant<std::optional<Stored>, FormatTextError> StoredOf(const Lines& lines,
                                                              const std::string& name,
                                                              std::size_t decodedLeft) {
  auto scheme = Defined(lines, name + "_COMPRESSION", 0, 3);
  if (auto* error = std::get_if<FormatTextError>(&scheme)) return std::move(*error);
  const auto number = std::get<std::optional<std::size_t>>(scheme);
  if (!number) return std::optional<Stored>();
  Stored stored;
  stored.scheme = static_cast<compress::Scheme>(*number);
  const std::size_t line = lines.macros.find(name + "_COMPRESSION")->second.line;
  auto decoded = Defined(lines, name + "_DECODED_SIZE", 0, kMaxDecodedBytes);
  if (auto* error = std::get_if<FormatTextError>(&decoded)) return std::move(*error);
  if (!std::get<std::optional<std::size_t>>(decoded)) {
    return Fault(line, name + " is compressed, and no " + name + "_DECODED_SIZE tells its size");
  }
  if (*std::get<std::optional<std::size_t>>(decoded) > decodedLeft) {
    std::string what = name;
    what.append("_DECODED_SIZE takes the arrays past the ");
    what.append(std::to_string(kMaxDecodedBytes)).append(" bytes that show decodes");
    return Fault(lines.macros.find(name + "_DECODED_SIZE")->second.line, what);
  }
  stored.decodedSize = *std::get<std::optional<std::size_t>>(decoded);
  if (stored.scheme == compress::Scheme::kRle) {
    auto unit = Defined(lines, name + "_UNIT", 1, 4);
    if (auto* error = std::get_if<FormatTextError>(&unit)) return std::move(*error);
    if (!std::get<std::optional<std::size_t>>(unit)) {
      return Fault(line, name + " is compressed by rle, and no " + name + "_UNIT tells its unit");
    }
    stored.unit = static_cast<compress::UnitSize>(*std::get<std::optional<std::size_t>>(unit));
  }
  auto rows = Defined(lines, name + "_ROW_COUNT", 1, stored.decodedSize);
  if (auto* error = std::get_if<FormatTextError>(&rows)) return std::move(*error);
  if (const auto count = std::get<std::optional<std::size_t>>(rows)) {
    stored.rows = *count;
    if (stored.decodedSize % stored.rows != 0) {
      std::string what = name;
      what.append("_DECODED_SIZE, ").append(std::to_string(stored.decodedSize));
      what.append(", is no whole number of its ")
          .append(std::to_string(stored.rows))
          .append(" rows");
      return Fault(lines.macros.find(name + "_ROW_COUNT")->second.line, what);
    }
  }
  return std::optional<Stored>(stored);
}

// The entries of a row index, read as little-endian units of its width.
std::vector<std::uint32_t> Entries(const std::vector<std::uint8_t>& bytes, std::size_t width) {
  std::vector<std::uint32_t> entries;
  for (std::size_t at = 0; at + width <= bytes.size(); at += width) {
    std::uint32_t entry = 0;
    for (std::size_t i = width; i-- > 0;) entry = entry << 8 | bytes[at + i];
    entries.push_back(entry);
  }
  return entries;
}

class Reader {
 public:
  Reader(const formats::Encoding& encoding, bool valuesAreBytes)
      : encoding_(encoding),
        valueBytes_(valuesAreBytes
                        ? std::size_t{1}
                        : static_cast<std::size_t>(formats::FactsOf(encoding.format).unitBytes)) {}

  std::variant<std::vector<ReadArray>, FormatTextError> Read(std::string_view text) {
    auto found = formats::FormatArrayTexts(text);
    if (auto* error = std::get_if<FormatTextError>(&found)) return std::move(*error);
    const auto& arrays = std::get<std::vector<formats::ArrayText>>(found);
    std::vector<ReadArray> read;
    for (std::size_t i = 0; i < arrays.size(); ++i) {
      const formats::ArrayText& array = arrays[i];
      const Lines lines = ReadLines(array.text, array.firstLine);
      auto stored = Storage(array, lines);
      if (auto* error = std::get_if<FormatTextError>(&stored)) return std::move(*error);
      const auto& facts = std::get<std::optional<Stored>>(stored);
      if (!facts) {
        auto values = formats::ReadFormatText(array.text, valueBytes_);
        if (auto* error = std::get_if<FormatTextError>(&values)) {
          return formats::InWholeText(std::move(*error), array.firstLine);
        }
        read.push_back({array.name, std::move(std::get<ReadBytes>(values))});
        continue;
      }
      const formats::ArrayText* index = nullptr;
      if (facts->rows > 0) {
        if (i + 1 == arrays.size() || arrays[i + 1].name != compress::RowIndexName(array.name)) {
          return Fault(lines.macros.find(array.name + "_ROW_COUNT")->second.line,
                       "no " + compress::RowIndexName(array.name) + " follows " + array.name +
                           ", whose row index it is");
        }
        index = &arrays[++i];
      }
      auto decoded = Decoded(array, index, *facts, std::max(lines.valuesLine, array.firstLine));
      if (auto* error = std::get_if<FormatTextError>(&decoded)) return std::move(*error);
      read.push_back({array.name, std::move(std::get<ReadBytes>(decoded))});
    }
    return read;
  }

 private:
  // A declared array by its macros; plain C text, which declares none, by its comment.
  std::variant<std::optional<Stored>, FormatTextError> Storage(const formats::ArrayText& array,
                                                               const Lines& lines) {
    if (!array.name.empty()) return StoredOf(lines, array.name, kMaxDecodedBytes - decoded_);
    if (!lines.comment) return std::optional<Stored>();
    if (lines.comment->decoded > kMaxDecodedBytes - decoded_) {
      return Fault(lines.commentLine, "the array decodes to more than the " +
                                          std::to_string(kMaxDecodedBytes) +
                                          " bytes that show decodes");
    }
    Stored stored;
    stored.scheme = lines.comment->scheme;
    stored.decodedSize = lines.comment->decoded;
    stored.unit = compress::UnitSizeForBits(formats::FactsOf(encoding_.format).bitsPerPixel);
    return std::optional<Stored>(stored);
  }

  std::variant<ReadBytes, FormatTextError> Decoded(const formats::ArrayText& array,
                                                   const formats::ArrayText* index,
                                                   const Stored& stored, std::size_t line) {
    auto values = formats::ReadFormatText(array.text, std::size_t{1});
    if (auto* error = std::get_if<FormatTextError>(&values)) {
      return formats::InWholeText(std::move(*error), array.firstLine);
    }
    ReadBytes read = std::move(std::get<ReadBytes>(values));
    compress::Compressed compressed;
    compressed.scheme = stored.scheme;
    compressed.unit = stored.unit;
    compressed.decodedSize = stored.decodedSize;
    compressed.bytes = std::move(read.bytes);
    const std::string name = array.name.empty() ? std::string("the array") : array.name;
    if (index != nullptr) {
      const std::size_t width = compressed.RowIndexEntryBytes();
      auto entries = formats::ReadFormatText(index->text, width);
      if (auto* error = std::get_if<FormatTextError>(&entries)) {
        return formats::InWholeText(std::move(*error), index->firstLine);
      }
      compressed.rowIndex = Entries(std::get<ReadBytes>(entries).bytes, width);
      if (auto why = WhyNotAnIndex(compressed, stored.rows)) {
        return Fault(index->firstLine, index->name + " " + *why);
      }
      compressed.rowSizes = compress::EqualRows(stored.rows, stored.decodedSize / stored.rows);
    }
    auto decoded = compress::Decompress(compressed);
    if (!decoded) {
      std::string what = name;
      what.append(" does not decode by ").append(compress::SchemeName(stored.scheme));
      what.append(" to its ").append(std::to_string(stored.decodedSize)).append(" bytes");
      if (index != nullptr) what.append(", row by row");
      return Fault(line, what);
    }
    decoded_ += stored.decodedSize;
    read.bytes = std::move(*decoded);
    return read;
  }

  // The index holds a row's start for each row and then the data's end, in order.
  static std::optional<std::string> WhyNotAnIndex(const compress::Compressed& compressed,
                                                  std::size_t rows) {
    const std::vector<std::uint32_t>& entries = compressed.rowIndex;
    if (entries.size() != rows + 1) {
      return "holds " + std::to_string(entries.size()) + " entries, where " + std::to_string(rows) +
             " rows take " + std::to_string(rows + 1);
    }
    if (entries.front() != 0 || entries.back() != compressed.bytes.size()) {
      return "does not run from 0 to the data's " + std::to_string(compressed.bytes.size()) +
             " bytes";
    }
    for (std::size_t i = 1; i < entries.size(); ++i) {
      if (entries[i] < entries[i - 1]) return "goes back at its entry " + std::to_string(i);
    }
    return std::nullopt;
  }

  formats::Encoding encoding_;
  std::size_t valueBytes_;
  std::size_t decoded_ = 0;  // by the arrays read so far
};

}  // namespace

std::variant<std::vector<ReadArray>, FormatTextError> ReadStoredArrays(
    std::string_view text, const formats::Encoding& encoding, bool valuesAreBytes) {
  return Reader(encoding, valuesAreBytes).Read(text);
}

std::variant<std::vector<std::uint8_t>, std::string> DecodeStoredBytes(
    std::span<const std::uint8_t> bytes, compress::Scheme scheme, std::size_t decodedSize,
    compress::UnitSize unit) {
  auto decoded = compress::Decompress(scheme, bytes, decodedSize, unit);
  if (decoded) return std::move(*decoded);
  std::string why = "the bytes do not decode by ";
  why.append(compress::SchemeName(scheme)).append(" to the area's ");
  return why.append(std::to_string(decodedSize)).append(" bytes");
}

}  // namespace compressed_text
