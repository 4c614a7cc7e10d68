// The glyph set's C text (GlyphSetText) read back from its declarations: NAME_glyphs of
// struct NAME_glyph names the set; NAME_ASCENT and its kin, NAME_bitmaps and, with
// kerning, NAME_kerning belong to it; the opening comment tells the bitmaps' layout.
#include <optional>
#include <string>

#include "CDeclarations.h"
#include "FontComment.h"
#include "FontTexts.h"
#include "GlyphTable.h"
#include "compress/Decompress.h"
#include "font/FontOptions.h"
#include "font/ReadGlyphSet.h"
#include "formats/Encode.h"

namespace font {

namespace {

constexpr int kGlyphRow = 7;    // code point, offset, width, height, x and y offset, advance
constexpr int kKerningRow = 3;  // left, right, adjust

// The glyph table, NAME_glyphs of struct NAME_glyph; NAME is the set's.
std::variant<const Declaration*, FontOutputError> FindGlyphTable(const CDeclarations& declared) {
  const Declaration* found = nullptr;
  for (const Declaration& declaration : declared.declarations) {
    const std::string_view name = declaration.name;
    if (!name.ends_with("_glyphs") || declaration.words.size() < 2) continue;
    const std::string_view type = declaration.words.back();
    if (declaration.words[declaration.words.size() - 2] != "struct" ||
        type != std::string(name.substr(0, name.size() - 1))) {
      continue;
    }
    if (found != nullptr) return LineError(declaration.line, "a second glyph table");
    found = &declaration;
  }
  if (found == nullptr) {
    return FontOutputError{"the text declares no glyph table NAME_glyphs, nor a GFXfont"};
  }
  return found;
}

// "mono rows msb", "grey4 pages", "grey8 columns": the bitmaps' layout as BitmapLayoutText
// writes it.
std::optional<formats::Encoding> EncodingNamed(std::string_view words) {
  std::vector<std::string_view> parts;
  while (!words.empty()) {
    const std::size_t space = words.find(' ');
    parts.push_back(words.substr(0, space));
    words.remove_prefix(space == std::string_view::npos ? words.size() : space + 1);
  }
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  const auto format = formats::PixelFormatNamed(parts[0]);
  const auto layout = formats::LayoutNamed(parts[1]);
  if (!format || !layout || !IsGlyphFormat(*format)) return std::nullopt;
  formats::Encoding encoding;
  encoding.format = *format;
  encoding.layout = *layout;
  const bool ordered =
      *layout != formats::Layout::kPages && *format != formats::PixelFormat::kGrey8;
  if (ordered != (parts.size() == 3)) return std::nullopt;
  if (ordered) {
    const auto order = formats::BitOrderNamed(parts[2]);
    if (!order) return std::nullopt;
    encoding.bitOrder = *order;
  }
  if (!formats::LayoutHolds(encoding.layout, formats::FactsOf(encoding.format))) {
    return std::nullopt;
  }
  return encoding;
}

std::variant<formats::Encoding, FontOutputError> EncodingOfText(std::string_view text,
                                                                GlyphSet& set) {
  const auto read = ReadFontLine(text);
  if (const auto* error = std::get_if<FontOutputError>(&read)) return *error;
  if (std::holds_alternative<std::monostate>(read)) {
    return LineError(1,
                     "the text does not open with the comment that tells how its bitmaps lie "
                     "(\" * Font: ..., mono rows msb, ink boxes: ...\")");
  }
  const FontLine& line = std::get<FontLine>(read);
  const std::optional<formats::Encoding> encoding = EncodingNamed(line.bitmaps);
  if (!encoding) {
    // Appended, not joined with +: GCC 12 sees a false overlap there at -O2 (-Wrestrict).
    std::string why = "'";
    why.append(line.bitmaps).append("' is no layout of glyph bitmaps, such as 'mono rows msb'");
    return LineError(line.line, why);
  }
  set.cellBox = line.cellBox;
  return *encoding;
}

struct Defined {
  std::int64_t value = 0;
  int line = 0;
};

// The number "#define name N" gives, within least to most; none when no line defines it.
std::variant<std::optional<Defined>, FontOutputError> DefinedNumber(const CDeclarations& declared,
                                                                    const std::string& name,
                                                                    std::int64_t least,
                                                                    std::int64_t most) {
  std::optional<Defined> found;
  for (const Define& define : declared.defines) {
    if (define.name != name) continue;
    if (found) return LineError(define.line, name + " is defined a second time");
    const std::optional<std::int64_t> number = CNumber(define.value);
    if (!number || *number < least || *number > most) {
      return LineError(define.line, name + " is '" + std::string(define.value) +
                                        "', not a number from " + std::to_string(least) + " to " +
                                        std::to_string(most));
    }
    found = Defined{*number, define.line};
  }
  return found;
}

std::variant<Defined, FontOutputError> NeededNumber(const CDeclarations& declared,
                                                    const std::string& name, std::int64_t least,
                                                    std::int64_t most) {
  auto read = DefinedNumber(declared, name, least, most);
  if (const auto* error = std::get_if<FontOutputError>(&read)) return *error;
  const auto& found = std::get<std::optional<Defined>>(read);
  if (!found) return FontOutputError{"the text defines no " + name};
  return *found;
}

// The metrics and the bits a pixel, which must be the comment's format's.
std::optional<FontOutputError> ReadMetrics(const CDeclarations& declared, const std::string& name,
                                           const formats::Encoding& encoding, GlyphSet& set) {
  const std::pair<const char*, int*> metrics[] = {
      {"_ASCENT", &set.ascent}, {"_DESCENT", &set.descent}, {"_LINE_HEIGHT", &set.lineHeight}};
  for (const auto& [suffix, into] : metrics) {
    const std::int64_t least = into == &set.lineHeight ? 0 : -32768;
    auto read = NeededNumber(declared, name + suffix, least, 32767);
    if (const auto* error = std::get_if<FontOutputError>(&read)) return *error;
    *into = static_cast<int>(std::get<Defined>(read).value);
  }
  auto bits = NeededNumber(declared, name + "_BITS_PER_PIXEL", 1, 8);
  if (const auto* error = std::get_if<FontOutputError>(&bits)) return *error;
  const int greyBits = formats::FactsOf(encoding.format).bitsPerPixel;
  if (std::get<Defined>(bits).value != greyBits) {
    return LineError(std::get<Defined>(bits).line,
                     name + "_BITS_PER_PIXEL is " + std::to_string(std::get<Defined>(bits).value) +
                         ", where the comment's " +
                         std::string(formats::FactsOf(encoding.format).name) + " has " +
                         std::to_string(greyBits));
  }
  set.bits = greyBits;
  return std::nullopt;
}

// A table of count entries as the text writes it: one row at least, as C wants, the
// only one a placeholder when count is 0.
std::optional<FontOutputError> CheckRows(const Declaration& table, std::int64_t count, int width,
                                         const std::string& countName) {
  const std::string name(table.name);
  if (table.ItemCount() > 0 && table.rowWidth != width) {
    return LineError(table.line, name + "'s rows have " + std::to_string(table.rowWidth) +
                                     " values, not " + std::to_string(width));
  }
  const auto rows = static_cast<std::int64_t>(table.ItemCount());
  if (rows != std::max<std::int64_t>(count, 1)) {
    return LineError(table.line, name + " has " + std::to_string(rows) + " rows, where " +
                                     countName + " is " + std::to_string(count));
  }
  if (table.count >= 0 && table.count != rows) {
    return LineError(table.line, name + "[" + std::to_string(table.count) + "] has " +
                                     std::to_string(rows) + " rows");
  }
  return std::nullopt;
}

GlyphFields FieldsOf(const Declaration& table, std::int64_t glyph) {
  const auto at = static_cast<std::size_t>(glyph * kGlyphRow);
  const auto& v = table.values;
  return {v[at], v[at + 1], v[at + 2], v[at + 3], v[at + 4], v[at + 5], v[at + 6]};
}

// How the bitmaps are stored, by the macros above them: compressed where
// NAME_bitmaps_COMPRESSION is defined, and then a glyph a row where NAME_bitmaps_ROW_COUNT is.
struct Storage {
  compress::Scheme scheme = compress::Scheme::kNone;
  std::size_t decodedSize = 0;
  compress::UnitSize unit = compress::UnitSize::kOne;
  bool rows = false;
};

std::variant<std::optional<Storage>, FontOutputError> StorageOf(const CDeclarations& declared,
                                                                const std::string& bitmaps,
                                                                std::int64_t glyphs) {
  auto scheme = DefinedNumber(declared, bitmaps + "_COMPRESSION", 0, 3);
  if (const auto* error = std::get_if<FontOutputError>(&scheme)) return *error;
  const std::optional<Defined>& number = std::get<std::optional<Defined>>(scheme);
  if (!number) return std::optional<Storage>();
  Storage storage;
  storage.scheme = static_cast<compress::Scheme>(number->value);
  // No more than the longest output holds, which is more than any uncompressed one does.
  auto decoded = NeededNumber(declared, bitmaps + "_DECODED_SIZE", 0,
                              static_cast<std::int64_t>(kMaxFontOutputBytes));
  if (const auto* error = std::get_if<FontOutputError>(&decoded)) return *error;
  storage.decodedSize = static_cast<std::size_t>(std::get<Defined>(decoded).value);
  if (storage.scheme == compress::Scheme::kRle) {
    auto unit = NeededNumber(declared, bitmaps + "_UNIT", 1, 4);
    if (const auto* error = std::get_if<FontOutputError>(&unit)) return *error;
    storage.unit = static_cast<compress::UnitSize>(std::get<Defined>(unit).value);
  }
  auto rows = DefinedNumber(declared, bitmaps + "_ROW_COUNT", 0, 0xFFFFFFFF);
  if (const auto* error = std::get_if<FontOutputError>(&rows)) return *error;
  if (const auto& count = std::get<std::optional<Defined>>(rows)) {
    if (count->value != glyphs) {
      return LineError(count->line, bitmaps + "_ROW_COUNT is " + std::to_string(count->value) +
                                        ", where a glyph a row makes " + std::to_string(glyphs));
    }
    storage.rows = true;
  }
  return std::optional<Storage>(storage);
}

std::string NotDecoded(const std::string& name, const Storage& storage) {
  std::string why = name;
  why.append("_bitmaps does not decode by ").append(compress::SchemeName(storage.scheme));
  return why.append(" to its ").append(std::to_string(storage.decodedSize)).append(" bytes");
}

// A glyph a row: each glyph's offset is where its codes begin in the bitmaps, which end
// where the next glyph's begin, the last glyph's with the bitmaps. Each is checked as a
// glyph of the bitmaps once decoded, where it lies after the glyph before it, and then
// decoded alone, as a firmware decodes it.
std::optional<FontOutputError> ReadGlyphRows(const Declaration& table, std::int64_t glyphs,
                                             const Storage& storage,
                                             const std::vector<std::uint8_t>& codes,
                                             const std::string& name,
                                             const formats::Encoding& encoding, GlyphSet& set) {
  GlyphTable read(static_cast<std::int64_t>(storage.decodedSize), encoding, name + "_bitmaps");
  std::vector<std::uint32_t> index;
  std::vector<std::size_t> sizes;
  std::vector<std::int64_t> codePoints;
  std::int64_t offset = 0;
  for (std::int64_t i = 0; i < glyphs; ++i) {
    GlyphFields fields = FieldsOf(table, i);
    const int line = table.LineOfItem(static_cast<std::size_t>(i));
    const std::int64_t start = fields.offset;
    if (start < (index.empty() ? 0 : std::int64_t{index.back()}) ||
        start > static_cast<std::int64_t>(codes.size())) {
      return LineError(line, "the codes of " + CodePointText(fields.codePoint) + " begin at " +
                                 std::to_string(start) + ", outside " + name +
                                 "_bitmaps after the glyph before");
    }
    fields.offset = offset;
    if (auto why = read.Add(fields)) return LineError(line, *why);
    const auto size = static_cast<std::size_t>(formats::PackedSize(
        static_cast<int>(fields.width), static_cast<int>(fields.height), encoding));
    index.push_back(static_cast<std::uint32_t>(start));
    sizes.push_back(size);
    codePoints.push_back(fields.codePoint);
    offset += static_cast<std::int64_t>(size);
  }
  if (offset != static_cast<std::int64_t>(storage.decodedSize)) {
    return LineError(table.line, name + "_bitmaps_DECODED_SIZE is " +
                                     std::to_string(storage.decodedSize) +
                                     ", where the glyphs take " + std::to_string(offset));
  }
  index.push_back(static_cast<std::uint32_t>(codes.size()));
  std::vector<std::uint8_t> decoded;
  decoded.reserve(storage.decodedSize);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i] == 0) continue;
    auto row = compress::DecompressRow(storage.scheme, codes, index, i, sizes[i], storage.unit);
    if (!row) {
      std::string why = "the codes of ";
      why.append(CodePointText(codePoints[i])).append(" do not decode by ");
      why.append(compress::SchemeName(storage.scheme)).append(" to its ");
      return LineError(table.LineOfItem(i), why.append(std::to_string(sizes[i])).append(" bytes"));
    }
    decoded.insert(decoded.end(), row->begin(), row->end());
  }
  set.glyphs = read.Unpacked(decoded);
  return std::nullopt;
}

std::optional<FontOutputError> ReadGlyphs(const CDeclarations& declared, const Declaration& table,
                                          const std::string& name,
                                          const formats::Encoding& encoding, GlyphSet& set) {
  auto count = NeededNumber(declared, name + "_GLYPH_COUNT", 0, 0xFFFFFFFF);
  if (const auto* error = std::get_if<FontOutputError>(&count)) return *error;
  const std::int64_t glyphs = std::get<Defined>(count).value;
  if (auto error = CheckRows(table, glyphs, kGlyphRow, name + "_GLYPH_COUNT")) return error;

  auto bitmapsDeclaration = DeclarationNamed(declared, name + "_bitmaps");
  if (const auto* error = std::get_if<FontOutputError>(&bitmapsDeclaration)) return *error;
  const Declaration* bitmapsArray = std::get<const Declaration*>(bitmapsDeclaration);
  if (bitmapsArray == nullptr) return FontOutputError{"the text declares no " + name + "_bitmaps"};
  auto bytes = BytesOf(*bitmapsArray);
  if (const auto* error = std::get_if<FontOutputError>(&bytes)) return *error;
  const std::vector<std::uint8_t>& bitmaps = std::get<std::vector<std::uint8_t>>(bytes);

  auto storage = StorageOf(declared, name + "_bitmaps", glyphs);
  if (const auto* error = std::get_if<FontOutputError>(&storage)) return *error;
  const std::optional<Storage>& stored = std::get<std::optional<Storage>>(storage);
  if (stored && stored->rows) {
    return ReadGlyphRows(table, glyphs, *stored, bitmaps, name, encoding, set);
  }
  std::vector<std::uint8_t> decoded;
  if (stored) {
    auto whole = compress::Decompress(stored->scheme, bitmaps, stored->decodedSize, stored->unit);
    if (!whole) {
      return LineError(bitmapsArray->line, NotDecoded(name, *stored));
    }
    decoded = std::move(*whole);
  }
  const std::vector<std::uint8_t>& held = stored ? decoded : bitmaps;
  GlyphTable read(std::ssize(held), encoding, name + "_bitmaps");
  for (std::int64_t i = 0; i < glyphs; ++i) {
    if (auto why = read.Add(FieldsOf(table, i))) {
      return LineError(table.LineOfItem(static_cast<std::size_t>(i)), *why);
    }
  }
  set.glyphs = read.Unpacked(held);
  return std::nullopt;
}

std::optional<FontOutputError> ReadKerning(const CDeclarations& declared, const std::string& name,
                                           GlyphSet& set) {
  auto tableDeclaration = DeclarationNamed(declared, name + "_kerning");
  if (const auto* error = std::get_if<FontOutputError>(&tableDeclaration)) return *error;
  const Declaration* table = std::get<const Declaration*>(tableDeclaration);
  auto count = DefinedNumber(declared, name + "_KERNING_COUNT", 0, 0xFFFFFFFF);
  if (const auto* error = std::get_if<FontOutputError>(&count)) return *error;
  const std::optional<Defined>& pairs = std::get<std::optional<Defined>>(count);
  if (table == nullptr && !pairs) return std::nullopt;
  if (table == nullptr) return LineError(pairs->line, "no " + name + "_kerning follows");
  if (!pairs) return FontOutputError{"the text defines no " + name + "_KERNING_COUNT"};
  if (auto error = CheckRows(*table, pairs->value, kKerningRow, name + "_KERNING_COUNT")) {
    return error;
  }
  for (std::int64_t i = 0; i < pairs->value; ++i) {
    const auto at = static_cast<std::size_t>(i * kKerningRow);
    const auto& v = table->values;
    if (auto why = KerningFault(v[at], v[at + 1], v[at + 2])) {
      return LineError(table->LineOfItem(static_cast<std::size_t>(i)), *why);
    }
    set.kerning.push_back({static_cast<char32_t>(v[at]), static_cast<char32_t>(v[at + 1]),
                           static_cast<int>(v[at + 2])});
  }
  return std::nullopt;
}

}  // namespace

std::variant<GlyphSet, FontOutputError> GlyphSetOfText(const CDeclarations& declared,
                                                       std::string_view text) {
  const auto found = FindGlyphTable(declared);
  if (const auto* error = std::get_if<FontOutputError>(&found)) return *error;
  const Declaration& table = *std::get<const Declaration*>(found);
  const std::string name(table.name.substr(0, table.name.size() - 7));

  GlyphSet set;
  const auto encoding = EncodingOfText(text, set);
  if (const auto* error = std::get_if<FontOutputError>(&encoding)) return *error;
  const formats::Encoding& layout = std::get<formats::Encoding>(encoding);
  if (auto error = ReadMetrics(declared, name, layout, set)) return *error;
  if (auto error = ReadGlyphs(declared, table, name, layout, set)) return *error;
  if (auto error = ReadKerning(declared, name, set)) return *error;
  return set;
}

}  // namespace font
