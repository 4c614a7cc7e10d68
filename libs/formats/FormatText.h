#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formats/Encoding.h"

namespace formats {

// How the bytes are written.
struct TextStyle {
  int valuesPerLine = 16;
  std::string_view lineEnd = "\n";  // or "\r\n" with --crlf
};

// Where a declared array goes, as firmware places it.
struct ArrayPlacement {
  bool bytes = false;     // --array-type u8: the bytes of the memory, whatever the format
  std::string attribute;  // --attribute TEXT after the name, e.g. PROGMEM
  std::string section;    // --section NAME: __attribute__((section("NAME")))
  int align = 0;          // --align N: __attribute__((aligned(N))); 0 none
};

// How a declared array stands in its text: a static array of the text's own, an extern
// declaration of it (a header whose definitions are in a source file), or its definition
// (that source file).
enum class ArrayForm { kStatic, kExtern, kDefinition };

// The plain C text: the units (PixelFormatFacts::unitBytes each, read little-endian) as
// "0x" and upper-case hex digits of the unit's width, each followed by ",", joined on a
// line by one space, valuesPerLine to a line, every line ended by lineEnd.
std::string CText(std::span<const std::uint8_t> bytes, const Encoding& encoding,
                  const TextStyle& style);

// The same values written a band of bytes at a time, each line begun by indent: lines
// run on from one band into the next, so that the pieces joined are the text of all the
// bytes at once. Each band holds whole units.
class ValueLines {
 public:
  ValueLines(const Encoding& encoding, const TextStyle& style, std::string_view indent);
  ValueLines(std::size_t unitBytes, const TextStyle& style, std::string_view indent);
  // Appends the text of bytes to text.
  void Append(std::span<const std::uint8_t> bytes, std::string& text);
  // Ends the last line, unless it is ended already.
  void Finish(std::string& text);

 private:
  template <std::size_t kUnitBytes>
  void PutUnits(const std::uint8_t* unit, std::size_t units, char*& to);
  void PutNext(const std::uint8_t* unit, std::size_t unitBytes, char*& to);

  std::size_t unitBytes_;
  std::size_t perLine_;
  std::string_view lineEnd_;
  std::string indent_;
  std::size_t onLine_ = 0;  // units on the line begun
};

// The values of a declaration, a header's arrays and an XBM file stand indented so.
inline constexpr std::string_view kDeclaredIndent = "  ";

// The same as a declaration: "#define NAME_WIDTH w", "#define NAME_HEIGHT h",
// "static const TYPE NAME[count] = {", the values indented by two spaces, "};", as a
// header's arrays stand in it.
std::string DeclarationText(std::string_view name, int width, int height,
                            std::span<const std::uint8_t> bytes, const Encoding& encoding,
                            const TextStyle& style);
// The declaration in a text of its own that compiles as it is and when included twice:
// inside an include guard NAME_H, after #include <stdint.h> (common/IncludeGuard.h).
std::string DeclaredText(std::string_view name, int width, int height,
                         std::span<const std::uint8_t> bytes, const Encoding& encoding,
                         const TextStyle& style);
// Its lines up to the values, for units units, and the line after them, for a text
// written in pieces.
std::string DeclarationOpening(std::string_view name, int width, int height, std::int64_t units,
                               const Encoding& encoding, const TextStyle& style,
                               const ArrayPlacement& placement = {},
                               ArrayForm form = ArrayForm::kStatic);
// The same in two pieces: "#define NAME_WIDTH w" and "#define NAME_HEIGHT h", then the
// line that opens the array arrayName (NAME's own, or one of its parts' beside it, whose
// size NAME's lines tell), for units units; a kDefinition has no size lines.
std::string SizeLines(std::string_view name, int width, int height, const TextStyle& style);
std::string ArrayOpening(std::string_view arrayName, std::int64_t units, const Encoding& encoding,
                         const TextStyle& style, const ArrayPlacement& placement = {},
                         ArrayForm form = ArrayForm::kStatic);
// "#define NAME_PALETTE_COUNT n": the entries of an index format's palette, NAME_palette.
inline constexpr std::string_view kPaletteCountSuffix = "_PALETTE_COUNT";
std::string PaletteCountLine(std::string_view name, int count, const TextStyle& style);
// The line that declares an array of count values of type: "static const TYPE NAME[count]",
// the placement's attribute, section and alignment after it where the array is defined,
// then " = {", or ";" for an extern declaration, and the line's end.
std::string ArrayDeclarator(std::string_view type, std::string_view name, std::int64_t count,
                            const TextStyle& style, const ArrayPlacement& placement,
                            ArrayForm form);
// The C type of a declared array's values, and the bytes a value takes: the format's own
// unit, or with --array-type u8 one byte.
std::string_view ArrayType(const Encoding& encoding, const ArrayPlacement& placement);
std::size_t ArrayUnitBytes(const Encoding& encoding, const ArrayPlacement& placement);
std::string ArrayClosing(const TextStyle& style);

// One picture of a header.
struct HeaderEntry {
  std::string name;  // a C identifier, made by HeaderName
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};
// A header that compiles as C99 and C++17: an include guard, <stdint.h>, each entry as
// DeclaredText gives it followed by an empty line, and a table NAME of {name, width,
// height, data} in the order given, with NAME_COUNT.
std::string HeaderText(std::string_view name, std::span<const HeaderEntry> entries,
                       const Encoding& encoding, const TextStyle& style);
// Its pieces, for a header written an array at a time: the lines before the first
// array, and those after the last, which name every array.
struct HeaderArray {
  std::string name;
  int width = 0;
  int height = 0;
  std::string data{};  // the array the table points to, when it is not name (--planes' NAME_bw)
};
std::string HeaderOpening(std::string_view name, const TextStyle& style);
std::string HeaderClosing(std::string_view name, std::span<const HeaderArray> arrays,
                          const Encoding& encoding, const TextStyle& style,
                          const ArrayPlacement& placement = {},
                          ArrayForm form = ArrayForm::kStatic);
// The array name for a picture file's name: its stem (the name without its last
// extension), each character that cannot stand in an identifier made "_" (a character of
// UTF-8 one "_"), never two "_" together; "image_" before it when it would begin with a
// digit or "_"; and "_" after a keyword, a standard type or macro, or "main". It can
// always be declared.
std::string HeaderName(std::string_view fileName);

// An XBM file of mono rows lsb: "#define NAME_width w", "#define NAME_height h",
// "static unsigned char NAME_bits[] = {", the bytes, "};".
std::string XbmText(std::string_view name, int width, int height,
                    std::span<const std::uint8_t> bytes, const TextStyle& style);
// Its lines up to the bytes; ArrayClosing ends it.
std::string XbmOpening(std::string_view name, int width, int height, const TextStyle& style);

// What a text of this module holds, read back: the bytes of its values (units split by
// the little-endian rule above), and the size when the text tells it (a declaration's
// NAME_WIDTH and NAME_HEIGHT, an XBM file's _width and _height).
struct ReadBytes {
  std::vector<std::uint8_t> bytes;
  std::optional<int> width;
  std::optional<int> height;
};
// Why a text is none: "line N: what is wrong".
struct FormatTextError {
  std::string text;
};
// Reads any of the texts above (plain, declared, header's first array, XBM); comments
// are skipped. Refuses a text longer than kMaxFormatTextBytes before allocating.
inline constexpr std::size_t kMaxFormatTextBytes = std::size_t{16} << 20;
std::variant<ReadBytes, FormatTextError> ReadFormatText(std::string_view text,
                                                        const Encoding& encoding);
// The same for values of unitBytes bytes each, whatever the format: a compressed array's
// bytes, its row index's entries.
std::variant<ReadBytes, FormatTextError> ReadFormatText(std::string_view text,
                                                        std::size_t unitBytes);

}  // namespace formats
