#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compress/Compress.h"
#include "font/GlyphSet.h"
#include "formats/Encoding.h"
#include "formats/FormatText.h"

namespace font {

// The project's own glyph set, written out as docs/fonts.md draws it: each glyph's
// bitmap laid out by encoding (the format's bits, layout and bit order), one after
// another in one array, and a table of the glyphs sorted by code point.

// Each glyph's bitmap as its bytes lie in the array, and where each begins.
struct PackedGlyphs {
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint32_t> offsets;  // one a glyph
};
PackedGlyphs PackGlyphs(const GlyphSet& set, const formats::Encoding& encoding);

// The opening comment every C output of a glyph set carries: the font, its size, how
// the bitmaps are laid out (bitmaps, e.g. "grey4 rows msb"), the metrics, and the font's
// copyright and licence as it states them.
std::string FontComment(const GlyphSet& set, std::string_view bitmaps, std::string_view lineEnd);
// How encoding lays a glyph set's bitmaps out, for FontComment.
std::string BitmapLayoutText(const formats::Encoding& encoding);

// How the bitmaps are stored: as they are, or compressed (--compress), then with each
// glyph's bitmap a row of its own (--row-index).
struct BitmapStorage {
  compress::Compression compression = compress::Compression::kNone;
  bool rowIndex = false;
};

// The bitmaps as storage stores them: whole, or a glyph a row. auto takes the scheme of
// the fewest bytes, of equal ones the simplest; the index costs nothing here, as it is
// the glyph table's offsets, which the set holds either way.
compress::Compressed CompressedBitmaps(const GlyphSet& set, const PackedGlyphs& packed,
                                       const BitmapStorage& storage);

// C text that compiles as C99 and C++17: <stdint.h>, NAME_ASCENT, NAME_DESCENT,
// NAME_LINE_HEIGHT, NAME_BITS_PER_PIXEL and NAME_GLYPH_COUNT, the array NAME_bitmaps,
// struct NAME_glyph and the table NAME_glyphs, the kerning pairs when there are any,
// and NAME_find, a binary search of the table. With header, inside an include guard.
// Compressed, NAME_bitmaps holds what the scheme stores, NAME_bitmaps_COMPRESSION and the
// others stand above it (docs/fonts.md), and with a row index each glyph's offset is where
// its codes begin.
std::string GlyphSetText(const GlyphSet& set, const formats::Encoding& encoding,
                         std::string_view name, bool header, const formats::TextStyle& style,
                         const BitmapStorage& storage = {});

// The same as bytes, little-endian (docs/fonts.md): a 28-byte head, the glyph table, the
// kerning pairs, the bitmaps.
std::string GlyphSetBytes(const GlyphSet& set, const formats::Encoding& encoding);

}  // namespace font
