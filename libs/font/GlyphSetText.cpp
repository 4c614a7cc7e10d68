#include "font/GlyphSetText.h"

#include <algorithm>
#include <array>

#include "common/CodePoint.h"
#include "compress/Definitions.h"
#include "formats/Encode.h"

namespace font {

namespace {

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// A text the font states, as lines of a block comment: "*/" in it cannot end the comment.
std::string CommentLines(std::string_view label, std::string_view text, std::string_view lineEnd) {
  std::string lines;
  std::string_view rest = text;
  bool first = true;
  while (!rest.empty() || first) {
    const std::size_t end = rest.find('\n');
    std::string line(rest.substr(0, end));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (std::size_t at = line.find("*/"); at != std::string::npos; at = line.find("*/", at)) {
      line.replace(at, 2, "* /");
    }
    lines.append(" *");
    if (first) lines.append(" ").append(label).append(":");
    if (!line.empty()) lines.append(" ").append(line);
    lines.append(lineEnd);
    first = false;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

std::string SizeText(const SizeFacts& size) {
  std::string text = std::to_string(size.pixels) + " px";
  if (size.points > 0) {
    text.append(" (").append(std::to_string(size.points)).append(" pt at ");
    text.append(std::to_string(size.dpi)).append(" dpi)");
  }
  return text;
}

}  // namespace

std::string BitmapLayoutText(const formats::Encoding& encoding) {
  static constexpr std::array<std::string_view, 3> kLayouts{"rows", "columns", "pages"};
  std::string text(formats::FactsOf(encoding.format).name);
  text.append(" ").append(kLayouts[static_cast<std::size_t>(encoding.layout)]);
  if (encoding.layout != formats::Layout::kPages &&
      encoding.format != formats::PixelFormat::kGrey8) {
    text.append(encoding.bitOrder == formats::BitOrder::kMsb ? " msb" : " lsb");
  }
  return text;
}

namespace {

std::string Define(std::string_view name, std::string_view suffix, long long value,
                   std::string_view lineEnd) {
  std::string line = "#define ";
  line.append(name).append(suffix).append(" ").append(std::to_string(value)).append(lineEnd);
  return line;
}

std::string Hex(std::uint32_t value, int digits) {
  std::string text;
  for (int i = digits - 1; i >= 0; --i) text += "0123456789ABCDEF"[(value >> (4 * i)) & 0xF];
  return "0x" + text;
}

// The bitmaps' values; an array needs one at least, so a set without ink gets a 0.
std::string BitmapArray(std::string_view name, std::span<const std::uint8_t> bytes,
                        const formats::TextStyle& style) {
  const std::size_t count = std::max<std::size_t>(bytes.size(), 1);
  std::string text = "static const uint8_t ";
  text.append(name).append("_bitmaps[").append(std::to_string(count)).append("] = {");
  text.append(style.lineEnd);
  formats::ValueLines values(1, style, formats::kDeclaredIndent);
  const std::vector<std::uint8_t> none{0};
  values.Append(bytes.empty() ? std::span<const std::uint8_t>(none) : bytes, text);
  values.Finish(text);
  return text.append("};").append(style.lineEnd);
}

// Above compressed bitmaps: the comment that names the scheme and its bytes, and the
// macros a decoder's call takes. A glyph's row needs no index of its own: the glyph
// table's offsets are it.
std::string StorageLines(std::string_view name, const compress::Compressed& compressed,
                         std::string_view end) {
  const std::string bitmaps = std::string(name) + "_bitmaps";
  std::string text = "/* ";
  text.append(compress::CompressedFacts(compressed.scheme, compressed.bytes.size(),
                                        compressed.decodedSize));
  text.append(" */").append(end);
  for (compress::Definition& definition : compress::Definitions(compressed, bitmaps)) {
    if (definition.name.ends_with("_ROW_COUNT")) {
      definition.comment = "a glyph a row: each glyph's offset is where its codes begin";
    }
    text.append("#define ").append(definition.name).append(" ").append(definition.value);
    text.append(" /* ").append(definition.comment).append(" */").append(end);
  }
  return text;
}

// What a glyph's offset is of: its bitmap, the bitmaps once decoded, or its codes.
enum class Offsets { kBitmaps, kDecoded, kCodes };

std::string GlyphTable(std::string_view name, const GlyphSet& set,
                       std::span<const std::uint32_t> offsets, Offsets of, std::string_view end) {
  std::string text = "struct ";
  text.append(name).append("_glyph {").append(end);
  text.append("  uint32_t code_point;").append(end);
  switch (of) {
    case Offsets::kBitmaps:
      text.append("  uint32_t offset; /* of its bitmap in ").append(name).append("_bitmaps */");
      break;
    case Offsets::kDecoded:
      text.append("  uint32_t offset; /* of its bitmap in ").append(name);
      text.append("_bitmaps once decoded */");
      break;
    case Offsets::kCodes:
      text.append("  uint32_t offset; /* of its codes in ").append(name);
      text.append("_bitmaps, which end where the next glyph's begin */");
      break;
  }
  text.append(end);
  text.append("  uint16_t width;").append(end);
  text.append("  uint16_t height;").append(end);
  text.append("  int16_t x_offset; /* of the box's left column from the pen */").append(end);
  text.append("  int16_t y_offset; /* of its top row from the baseline, up negative */")
      .append(end);
  text.append("  int16_t advance;").append(end);
  text.append("};").append(end).append(end);
  text.append("static const struct ").append(name).append("_glyph ").append(name);
  text.append("_glyphs[").append(std::to_string(std::max<std::size_t>(set.glyphs.size(), 1)));
  text.append("] = {").append(end);
  for (std::size_t i = 0; i < set.glyphs.size(); ++i) {
    const Glyph& g = set.glyphs[i];
    text.append("  {").append(Hex(g.codePoint, g.codePoint > 0xFFFF ? 6 : 4)).append(", ");
    text.append(std::to_string(offsets[i])).append(", ").append(std::to_string(g.width));
    text.append(", ").append(std::to_string(g.height)).append(", ");
    text.append(std::to_string(g.xOffset)).append(", ").append(std::to_string(g.yOffset));
    text.append(", ").append(std::to_string(g.advance)).append("}, /* ");
    text.append(CharacterName(g.codePoint)).append(" */").append(end);
  }
  if (set.glyphs.empty()) text.append("  {0, 0, 0, 0, 0, 0, 0},").append(end);
  return text.append("};").append(end);
}

std::string KerningTable(std::string_view name, const GlyphSet& set, std::string_view end) {
  std::string text =
      Define(name, "_KERNING_COUNT", static_cast<long long>(set.kerning.size()), end);
  text.append("struct ").append(name).append("_kerning {").append(end);
  text.append("  uint32_t left;").append(end);
  text.append("  uint32_t right;").append(end);
  text.append("  int16_t adjust; /* added to the advance of left when right follows */");
  text.append(end).append("};").append(end).append(end);
  text.append("static const struct ").append(name).append("_kerning ").append(name);
  text.append("_kerning[").append(std::to_string(std::max<std::size_t>(set.kerning.size(), 1)));
  text.append("] = {").append(end);
  for (const KerningPair& pair : set.kerning) {
    text.append("  {").append(Hex(pair.left, 4)).append(", ").append(Hex(pair.right, 4));
    text.append(", ").append(std::to_string(pair.adjust)).append("},").append(end);
  }
  if (set.kerning.empty()) text.append("  {0, 0, 0},").append(end);
  return text.append("};").append(end);
}

std::string FindFunction(std::string_view name, std::string_view end) {
  const std::string glyph = std::string("struct ").append(name).append("_glyph");
  const std::string table = std::string(name).append("_glyphs");
  const std::string count = std::string(name).append("_GLYPH_COUNT");
  std::string text = "/* The glyph of code_point, or a null pointer: a binary search of ";
  text.append(table).append(", which is sorted by code point. */").append(end);
  text.append("static inline const ").append(glyph).append("* ").append(name);
  text.append("_find(uint32_t code_point) {").append(end);
  text.append("  unsigned low = 0, high = ").append(count).append(";").append(end);
  text.append("  while (low < high) {").append(end);
  text.append("    const unsigned middle = low + (high - low) / 2;").append(end);
  text.append("    if (").append(table).append("[middle].code_point < code_point) {").append(end);
  text.append("      low = middle + 1;").append(end);
  text.append("    } else {").append(end);
  text.append("      high = middle;").append(end);
  text.append("    }").append(end);
  text.append("  }").append(end);
  text.append("  if (low < ").append(count).append(" && ").append(table);
  text.append("[low].code_point == code_point) return &").append(table).append("[low];");
  text.append(end);
  text.append("  return 0;").append(end);
  return text.append("}").append(end);
}

void PutLittle(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

}  // namespace

PackedGlyphs PackGlyphs(const GlyphSet& set, const formats::Encoding& encoding) {
  PackedGlyphs packed;
  for (const Glyph& glyph : set.glyphs) {
    packed.offsets.push_back(static_cast<std::uint32_t>(packed.bytes.size()));
    if (glyph.width == 0 || glyph.height == 0) continue;
    const formats::Levels levels{
        glyph.width, glyph.height,
        std::vector<std::uint32_t>(glyph.levels.begin(), glyph.levels.end())};
    const std::vector<std::uint8_t> bytes = formats::Pack(levels, encoding);
    packed.bytes.insert(packed.bytes.end(), bytes.begin(), bytes.end());
  }
  return packed;
}

compress::Compressed CompressedBitmaps(const GlyphSet& set, const PackedGlyphs& packed,
                                       const BitmapStorage& storage) {
  std::vector<std::size_t> rows;
  if (storage.rowIndex) {
    for (std::size_t i = 0; i < set.glyphs.size(); ++i) {
      const std::size_t next =
          i + 1 < set.glyphs.size() ? packed.offsets[i + 1] : packed.bytes.size();
      rows.push_back(next - packed.offsets[i]);
    }
  }
  const compress::UnitSize unit = compress::UnitSize::kOne;
  if (storage.compression != compress::Compression::kAuto) {
    return compress::Compress(storage.compression, packed.bytes, unit, rows);
  }
  compress::Compressed smallest =
      compress::Compress(compress::kSchemes[0], packed.bytes, unit, rows);
  for (const compress::Scheme scheme : std::span(compress::kSchemes).subspan(1)) {
    compress::Compressed candidate = compress::Compress(scheme, packed.bytes, unit, rows);
    if (candidate.bytes.size() < smallest.bytes.size()) smallest = std::move(candidate);
  }
  return smallest;
}

std::string FontComment(const GlyphSet& set, std::string_view bitmaps, std::string_view lineEnd) {
  std::string text = "/*";
  text.append(lineEnd);
  std::string font = set.font.family;
  if (!set.font.style.empty()) font.append(" ").append(set.font.style);
  font.append(", ").append(SizeText(set.size)).append(", ").append(bitmaps);
  font.append(set.cellBox ? ", cell boxes" : ", ink boxes");
  font.append(": ascent ").append(std::to_string(set.ascent));
  font.append(", descent ").append(std::to_string(set.descent));
  font.append(", line height ").append(std::to_string(set.lineHeight));
  text += CommentLines("Font", font, lineEnd);
  if (!set.font.copyright.empty()) text += CommentLines("Copyright", set.font.copyright, lineEnd);
  if (!set.font.licence.empty()) text += CommentLines("Licence", set.font.licence, lineEnd);
  return text.append(" */").append(lineEnd);
}

std::string GlyphSetText(const GlyphSet& set, const formats::Encoding& encoding,
                         std::string_view name, bool header, const formats::TextStyle& style,
                         const BitmapStorage& storage) {
  const std::string_view end = style.lineEnd;
  const PackedGlyphs packed = PackGlyphs(set, encoding);
  std::string text = FontComment(set, BitmapLayoutText(encoding), end);
  const std::string guard = UpperCase(name) + "_H";
  if (header) {
    text.append("#ifndef ").append(guard).append(end);
    text.append("#define ").append(guard).append(end);
  }
  text.append(end).append("#include <stdint.h>").append(end).append(end);
  text += Define(name, "_ASCENT", set.ascent, end);
  text += Define(name, "_DESCENT", set.descent, end);
  text += Define(name, "_LINE_HEIGHT", set.lineHeight, end);
  text += Define(name, "_BITS_PER_PIXEL", set.bits, end);
  text += Define(name, "_GLYPH_COUNT", static_cast<long long>(set.glyphs.size()), end);
  text.append(end);
  if (storage.compression == compress::Compression::kNone) {
    text += BitmapArray(name, packed.bytes, style);
    text.append(end);
    text += GlyphTable(name, set, packed.offsets, Offsets::kBitmaps, end);
  } else {
    const compress::Compressed compressed = CompressedBitmaps(set, packed, storage);
    text += StorageLines(name, compressed, end);
    text += BitmapArray(name, compressed.bytes, style);
    text.append(end);
    const bool codes = !compressed.rowIndex.empty();
    text += GlyphTable(name, set, codes ? compressed.rowIndex : packed.offsets,
                       codes ? Offsets::kCodes : Offsets::kDecoded, end);
  }
  if (!set.kerning.empty()) {
    text.append(end);
    text += KerningTable(name, set, end);
  }
  text.append(end);
  text += FindFunction(name, end);
  if (header) text.append(end).append("#endif").append(end);
  return text;
}

std::string GlyphSetBytes(const GlyphSet& set, const formats::Encoding& encoding) {
  const PackedGlyphs packed = PackGlyphs(set, encoding);
  std::string bytes = "DTGS";
  PutLittle(bytes, 1, 1);  // the layout's version
  PutLittle(bytes, static_cast<std::uint32_t>(set.bits), 1);
  PutLittle(bytes, static_cast<std::uint32_t>(encoding.layout), 1);
  PutLittle(bytes, encoding.bitOrder == formats::BitOrder::kLsb ? 1 : 0, 1);
  PutLittle(bytes, static_cast<std::uint32_t>(set.ascent), 2);
  PutLittle(bytes, static_cast<std::uint32_t>(set.descent), 2);
  PutLittle(bytes, static_cast<std::uint32_t>(set.lineHeight), 2);
  PutLittle(bytes, static_cast<std::uint32_t>(set.size.pixels), 2);
  PutLittle(bytes, static_cast<std::uint32_t>(set.glyphs.size()), 4);
  PutLittle(bytes, static_cast<std::uint32_t>(set.kerning.size()), 4);
  PutLittle(bytes, static_cast<std::uint32_t>(packed.bytes.size()), 4);
  for (std::size_t i = 0; i < set.glyphs.size(); ++i) {
    const Glyph& g = set.glyphs[i];
    PutLittle(bytes, g.codePoint, 4);
    PutLittle(bytes, packed.offsets[i], 4);
    PutLittle(bytes, static_cast<std::uint32_t>(g.width), 2);
    PutLittle(bytes, static_cast<std::uint32_t>(g.height), 2);
    PutLittle(bytes, static_cast<std::uint32_t>(g.xOffset), 2);
    PutLittle(bytes, static_cast<std::uint32_t>(g.yOffset), 2);
    PutLittle(bytes, static_cast<std::uint32_t>(g.advance), 2);
    PutLittle(bytes, 0, 2);
  }
  for (const KerningPair& pair : set.kerning) {
    PutLittle(bytes, pair.left, 4);
    PutLittle(bytes, pair.right, 4);
    PutLittle(bytes, static_cast<std::uint32_t>(pair.adjust), 2);
    PutLittle(bytes, 0, 2);
  }
  bytes.append(packed.bytes.begin(), packed.bytes.end());
  return bytes;
}

}  // namespace font
