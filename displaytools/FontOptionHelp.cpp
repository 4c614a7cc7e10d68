#include "FontOptionHelp.h"

#include "OptionHelp.h"
#include "font/FontOptions.h"

namespace {

const OptionHelp kOptionHelp[] = {
    {"size", "SIZE",
     "N or Npx: N pixels per em; Npt: N points at --dpi. 1 to 512 pixels. A bitmap font "
     "takes only the sizes it has, and needs none when it has one."},
    {"dpi", "N", "The resolution that points are taken at. Default 96."},
    {"face", "N", "The face of a collection (TTC, OTC), counted from 0. Default 0."},
    {"chars", "TEXT",
     "The characters, as UTF-8 text, e.g. \"0123456789:.\xC2\xB0"
     "C\"."},
    {"range", "LIST",
     "Code points and ranges, e.g. 0x20-0x7E,0xB0,0x1F600-0x1F64F (0x hexadecimal or "
     "decimal)."},
    {"chars-file", "FILE",
     "Every character of a UTF-8 file, such as the firmware's strings, but controls. "
     "--chars, --range and --chars-file add up; without any, printable ASCII."},
    {"missing", "RULE",
     "error (the default): a character the font lacks fails, naming each; skip leaves "
     "them out."},
    {"format", "FORMAT",
     "mono (the default), grey2, grey4 or grey8: the antialiased coverage's "
     "top bits."},
    {"mono", "RULE",
     "mono: freetype (the default), FreeType's own monochrome rendering; threshold:N, "
     "the antialiased coverage from N (1 to 255) set."},
    {"hinting", "MODE", "normal (the default), light or none."},
    {"layout", "LAYOUT",
     "Each glyph's bitmap: rows (the default), columns or pages, as convert lays out a "
     "picture (docs/formats.md)."},
    {"bit-order", "ORDER", "msb (the default) or lsb, as for convert."},
    {"box", "BOX",
     "tight (the default): each glyph its ink box, with its offsets from the pen; cell: "
     "every glyph the cell of the largest advance x the line height."},
    {"kerning", "", "Adds the font's kerning pairs, as FreeType reports them, as a table."},
    {"declare", "NAME", "The C names the text declares, NAME_glyphs and the others."},
    {"header", "NAME", "The same inside an include guard NAME_H."},
    {"binary", "", "Writes the glyph set's bytes (docs/fonts.md) instead of C text."},
    {"preset", "NAME",
     "gfx (GFXfont), u8g2 (the monochrome display library's font) or vlw (smooth font "
     "file): writes that structure instead of the glyph set."},
    {"values-per-line", "N", "C text: N values to a line. Default 16."},
    {"compress", "SCHEME",
     "none (the default), rle, packbits, lz4 or auto (the fewest bytes): NAME_bitmaps as "
     "the scheme stores it, with NAME_bitmaps_COMPRESSION and its kin above it, for a "
     "decoder the firmware compiles (displaytools decoder). C text only."},
    {"row-index", "",
     "With --compress: each glyph's bitmap compressed alone, its offset where its codes "
     "begin, so that the firmware decodes one glyph at a time."},
    {"crlf", "", "Ends every line with CR LF instead of LF."},
};

}  // namespace

std::vector<ArgumentParser::Option> FontOptionsForHelp() {
  return OptionsForHelp(kOptionHelp, font::FontOptionsWithValue(), font::FontOptionsWithoutValue());
}
