#include "compress/Definitions.h"

#include <algorithm>
#include <array>

namespace compress {

namespace {

std::string Named(std::string_view name, std::string_view suffix) {
  std::string text(name);
  text.append(suffix);
  return text;
}

std::string SchemeComment(Scheme scheme) {
  if (scheme == Scheme::kNone) return "none: the bytes as they are";
  std::string comment(SchemeName(scheme));
  comment.append(": displaytools_").append(SchemeName(scheme)).append(".h");
  return comment;
}

}  // namespace

std::vector<Definition> Definitions(const Compressed& compressed, std::string_view name) {
  std::vector<Definition> definitions{
      {Named(name, "_COMPRESSION"), std::to_string(static_cast<int>(compressed.scheme)),
       SchemeComment(compressed.scheme)},
      {Named(name, "_DECODED_SIZE"), std::to_string(compressed.decodedSize), "bytes once decoded"}};
  if (compressed.scheme == Scheme::kRle) {
    definitions.push_back({Named(name, "_UNIT"), std::to_string(static_cast<int>(compressed.unit)),
                           "bytes a unit of rle"});
  }
  if (!compressed.rowIndex.empty()) {
    definitions.push_back({Named(name, "_ROW_COUNT"), std::to_string(compressed.rowSizes.size()),
                           Named(RowIndexName(name), " holds one entry more")});
  }
  return definitions;
}

std::string CompressedFacts(Scheme scheme, std::size_t stored, std::size_t decoded) {
  std::string text = "compressed: ";
  text.append(SchemeName(scheme)).append(", ").append(std::to_string(stored));
  return text.append(" of ").append(std::to_string(decoded)).append(" bytes");
}

std::string RowIndexName(std::string_view name) { return Named(name, "_rows"); }

std::string_view RowIndexType(const Compressed& compressed) {
  return compressed.RowIndexEntryBytes() == 2 ? "uint16_t" : "uint32_t";
}

std::span<const std::string_view> DefinedSuffixes() {
  static constexpr std::array<std::string_view, 5> kSuffixes{"_COMPRESSION", "_DECODED_SIZE",
                                                             "_UNIT", "_ROW_COUNT", "_rows"};
  return kSuffixes;
}

std::span<const std::string_view> DecoderNames() {
  // tests/compress/CompressTest.cpp holds this list to the headers themselves.
  static constexpr std::array<std::string_view, 18> kNames{
      "DISPLAYTOOLS_COMPRESSION_LZ4", "DISPLAYTOOLS_COMPRESSION_PACKBITS",
      "DISPLAYTOOLS_COMPRESSION_RLE", "DISPLAYTOOLS_LZ4_H",
      "DISPLAYTOOLS_PACKBITS_H",      "DISPLAYTOOLS_RLE_H",
      "displaytools_lz4_decode",      "displaytools_lz4_decode_row",
      "displaytools_packbits_decode", "displaytools_packbits_decode_row",
      "displaytools_packbits_read",   "displaytools_packbits_reader",
      "displaytools_packbits_start",  "displaytools_rle_decode",
      "displaytools_rle_decode_row",  "displaytools_rle_read",
      "displaytools_rle_reader",      "displaytools_rle_start"};
  return kNames;
}

bool IsDecoderName(std::string_view name) {
  const auto names = DecoderNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace compress
