#include "compressed_text/CompressedText.h"

#include <algorithm>

#include "common/IncludeGuard.h"
#include "compress/Definitions.h"

namespace compressed_text {

namespace {

// The values are written a piece at a time, so that no text of a large array is held whole.
constexpr std::size_t kPieceBytes = std::size_t{1} << 16;

bool PutValues(std::span<const std::uint8_t> bytes, std::size_t unitBytes,
               const formats::TextStyle& style, std::string_view indent, TextSink& sink) {
  formats::ValueLines lines(unitBytes, style, indent);
  std::string text;
  const std::size_t piece = kPieceBytes / unitBytes * unitBytes;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    text.clear();
    lines.Append(bytes.subspan(at, std::min(piece, bytes.size() - at)), text);
    if (!sink.Write(text)) return false;
  }
  text.clear();
  lines.Finish(text);
  return text.empty() || sink.Write(text);
}

// The row index's entries as the bytes of little-endian units of its type.
std::vector<std::uint8_t> IndexBytes(const compress::Compressed& compressed) {
  const std::size_t entryBytes = compressed.RowIndexEntryBytes();
  std::vector<std::uint8_t> bytes;
  bytes.reserve(compressed.rowIndex.size() * entryBytes);
  for (const std::uint32_t entry : compressed.rowIndex) {
    for (std::size_t i = 0; i < entryBytes; ++i) {
      bytes.push_back(static_cast<std::uint8_t>(entry >> (8 * i)));
    }
  }
  return bytes;
}

// An array's declarator and values, or its extern declaration alone. C wants one value in
// an array at least: an array of none holds a 0, its size told by the macros.
bool PutArray(std::string_view type, std::string_view name, std::span<const std::uint8_t> bytes,
              std::size_t unitBytes, const formats::TextStyle& style,
              const formats::ArrayPlacement& placement, formats::ArrayForm form, TextSink& sink) {
  const std::vector<std::uint8_t> zero(unitBytes, 0);
  const std::span<const std::uint8_t> values = bytes.empty() ? std::span(zero) : bytes;
  const auto count = static_cast<std::int64_t>(values.size() / unitBytes);
  if (!sink.Write(formats::ArrayDeclarator(type, name, count, style, placement, form))) {
    return false;
  }
  if (form == formats::ArrayForm::kExtern) return true;
  return PutValues(values, unitBytes, style, formats::kDeclaredIndent, sink) &&
         sink.Write(formats::ArrayClosing(style));
}

std::string Define(std::string_view name, std::string_view value, std::string_view lineEnd) {
  std::string line = "#define ";
  return line.append(name).append(" ").append(value).append(lineEnd);
}

}  // namespace

std::string CompressedComment(compress::Scheme scheme, std::size_t stored, std::size_t decoded,
                              std::string_view lineEnd) {
  std::string text = "/* ";
  return text.append(compress::CompressedFacts(scheme, stored, decoded))
      .append(" */")
      .append(lineEnd);
}

std::string CompressedComment(const compress::Compressed& compressed, std::string_view lineEnd) {
  return CompressedComment(compressed.scheme, compressed.StoredSize(), compressed.decodedSize,
                           lineEnd);
}

std::optional<CommentFacts> ReadCompressedComment(std::string_view line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  constexpr std::string_view kOpening = "/* compressed: ";
  constexpr std::string_view kClosing = " bytes */";
  // The two may overlap in a line of neither ("/* compressed: bytes */").
  if (line.size() < kOpening.size() + kClosing.size() || !line.starts_with(kOpening) ||
      !line.ends_with(kClosing)) {
    return std::nullopt;
  }
  std::string_view facts = line.substr(kOpening.size());
  facts.remove_suffix(kClosing.size());
  const std::size_t comma = facts.find(", ");
  const std::size_t of = facts.find(" of ");
  if (comma == std::string_view::npos || of == std::string_view::npos || of < comma) {
    return std::nullopt;
  }
  const auto number = [](std::string_view digits) -> std::optional<std::size_t> {
    if (digits.empty() || digits.size() > 12) return std::nullopt;
    std::size_t value = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
  };
  const std::string_view name = facts.substr(0, comma);
  const auto stored = number(facts.substr(comma + 2, of - comma - 2));
  const auto decoded = number(facts.substr(of + 4));
  for (const compress::Scheme scheme : compress::kSchemes) {
    if (compress::SchemeName(scheme) == name && stored && decoded) {
      return CommentFacts{scheme, *stored, *decoded};
    }
  }
  return std::nullopt;
}

std::string DefinitionLines(const compress::Compressed& compressed, std::string_view name,
                            std::string_view lineEnd) {
  std::string text;
  for (const compress::Definition& definition : compress::Definitions(compressed, name)) {
    std::string value = definition.value;
    value.append(" /* ").append(definition.comment).append(" */");
    text += Define(definition.name, value, lineEnd);
  }
  return text;
}

namespace {

// The array and its row index, declared or defined.
bool PutStoredArrays(std::string_view name, const compress::Compressed& compressed,
                     const formats::TextStyle& style, const formats::ArrayPlacement& placement,
                     formats::ArrayForm form, TextSink& sink) {
  if (!PutArray("uint8_t", name, compressed.bytes, 1, style, placement, form, sink)) return false;
  if (compressed.rowIndex.empty()) return true;
  return PutArray(compress::RowIndexType(compressed), compress::RowIndexName(name),
                  IndexBytes(compressed), compressed.RowIndexEntryBytes(), style, placement, form,
                  sink);
}

}  // namespace

bool PutCompressedDeclaration(std::string_view name, int width, int height,
                              const compress::Compressed& compressed,
                              const formats::TextStyle& style,
                              const formats::ArrayPlacement& placement, formats::ArrayForm form,
                              TextSink& sink) {
  const std::string_view end = style.lineEnd;
  // A source file's definitions take their sizes and scheme from the header it includes.
  if (form != formats::ArrayForm::kDefinition) {
    std::string facts = CompressedComment(compressed, end);
    facts += Define(std::string(name) + "_WIDTH", std::to_string(width), end);
    facts += Define(std::string(name) + "_HEIGHT", std::to_string(height), end);
    facts += DefinitionLines(compressed, name, end);
    if (!sink.Write(facts)) return false;
  }
  return PutStoredArrays(name, compressed, style, placement, form, sink);
}

bool PutCompressedBeside(std::string_view name, const compress::Compressed& compressed,
                         const formats::TextStyle& style, const formats::ArrayPlacement& placement,
                         formats::ArrayForm form, TextSink& sink) {
  if (form != formats::ArrayForm::kDefinition &&
      !sink.Write(CompressedComment(compressed, style.lineEnd) +
                  DefinitionLines(compressed, name, style.lineEnd))) {
    return false;
  }
  return PutStoredArrays(name, compressed, style, placement, form, sink);
}

bool PutCompressedValues(const compress::Compressed& compressed, const formats::TextStyle& style,
                         TextSink& sink) {
  return sink.Write(CompressedComment(compressed, style.lineEnd)) &&
         PutValues(compressed.bytes, 1, style, "", sink);
}

std::string CompressedHeaderClosing(std::string_view name, std::span<const HeaderArray> arrays,
                                    const formats::TextStyle& style, formats::ArrayForm form) {
  const std::string_view end = style.lineEnd;
  const std::string entryType = std::string("struct ").append(name).append("_entry");
  std::string text;
  if (form != formats::ArrayForm::kDefinition) {
    text += Define(std::string(name) + "_COUNT", std::to_string(arrays.size()), end);
    text.append(entryType).append(" {").append(end);
    text.append("  const char* name;").append(end);
    text.append("  int width;").append(end);
    text.append("  int height;").append(end);
    text.append("  const uint8_t* data;").append(end);
    text.append("  uint32_t size; /* the data's bytes */").append(end);
    text.append("  int compression; /* the array's NAME_COMPRESSION */").append(end);
    text.append("};").append(end);
  }
  if (form == formats::ArrayForm::kExtern) {
    text.append("extern const ").append(entryType).append(" ").append(name).append("[");
    text.append(name).append("_COUNT];").append(end);
    return text + IncludeGuardClosing(end);
  }
  text.append(form == formats::ArrayForm::kStatic ? "static const " : "const ").append(entryType);
  text.append(" ").append(name).append("[").append(name).append("_COUNT] = {").append(end);
  for (const HeaderArray& array : arrays) {
    text.append("  {\"").append(array.name).append("\", ").append(std::to_string(array.width));
    text.append(", ").append(std::to_string(array.height)).append(", ");
    text.append(array.data.empty() ? array.name : array.data);
    text.append(", ").append(std::to_string(array.size)).append(", ");
    text.append(std::to_string(static_cast<int>(array.scheme))).append("},").append(end);
  }
  text.append("};").append(end);
  if (form == formats::ArrayForm::kDefinition) return text;
  return text + IncludeGuardClosing(end);
}

}  // namespace compressed_text
