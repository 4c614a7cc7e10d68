/*
 * Turns packed bytes into C text: bare values, one declaration, a guarded header of several arrays
 * with a table of them, or an XBM file. ValueLines writes the values and remembers how full the
 * current line is, so an area may come in pieces: an opening, Append for each piece, Finish, then
 * ArrayClosing. DeclarationText and XbmText take these steps at once for bytes already in memory.
 * ArrayForm selects between a self-contained header and the pair of a declaring header and a
 * defining source file.
 */
#include "formats/FormatText.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/HexDigits.h"
#include "common/IncludeGuard.h"
#include "formats/DeclaredName.h"

namespace formats {

namespace {

// ASCII alone, whatever the locale: the names are C identifiers.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierChar(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Each byte's two hex digits, so that a unit is written without a division or a branch:
// the text of a large area is most of a conversion's time.
constexpr std::array<std::array<char, 2>, 256> kHexPairs = [] {
  std::array<std::array<char, 2>, 256> pairs{};
  for (std::size_t byte = 0; byte < pairs.size(); ++byte) {
    // The high half comes first, as it is read: byte 0x35 gives '3' and '5'.
    pairs[byte] = {kHexDigits[byte >> 4], kHexDigits[byte & 0xFu]};
  }
  return pairs;
}();

// Copies without a bounds check and returns the place after the text; the caller must have made
// the room.
char* Put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// One unit: "0x" and two hex digits a byte, its bytes read little-endian, then ",".
char* PutUnit(char* at, const std::uint8_t* unit, std::size_t unitBytes) {
  *at++ = '0';
  *at++ = 'x';
  // Runs from the last byte to the first, so the bytes 34 12 become 0x1234. Testing before the
  // decrement lets the unsigned j stop at 0.
  for (std::size_t j = unitBytes; j-- > 0;) at = std::copy_n(kHexPairs[unit[j]].data(), 2, at);
  *at++ = ',';
  return at;
}

std::size_t UnitBytes(const Encoding& encoding) {
  return static_cast<std::size_t>(FactsOf(encoding.format).unitBytes);
}

// Name and suffix are joined with nothing between them, so a suffix brings its own "_": "logo" and
// "_WIDTH" with 32 give "#define logo_WIDTH 32".
std::string Define(std::string_view name, std::string_view suffix, int value,
                   std::string_view lineEnd) {
  std::string line = "#define ";
  line.append(name).append(suffix).append(" ").append(std::to_string(value)).append(lineEnd);
  return line;
}

}  // namespace

ValueLines::ValueLines(const Encoding& encoding, const TextStyle& style, std::string_view indent)
    : ValueLines(UnitBytes(encoding), style, indent) {}

// A line length of zero or less becomes 1, because Append divides by perLine_. It divides by
// unitBytes_ too, which therefore must not be 0.
ValueLines::ValueLines(std::size_t unitBytes, const TextStyle& style, std::string_view indent)
    : unitBytes_(unitBytes),
      perLine_(static_cast<std::size_t>(style.valuesPerLine > 0 ? style.valuesPerLine : 1)),
      lineEnd_(style.lineEnd),
      indent_(indent) {}

// Only whole units are written, and bytes short of a unit are not held over for the next call, so
// each piece has to end on a unit's boundary.
void ValueLines::Append(std::span<const std::uint8_t> bytes, std::string& text) {
  const std::size_t units = bytes.size() / unitBytes_;
  if (units == 0) return;
  // Lines begun and ended among these units, so that the text grows once, to its length.
  auto multiplesBelow = [&](std::size_t n) { return (n + perLine_ - 1) / perLine_; };
  // multiplesBelow(n) counts the line starts among positions 0 to n - 1. With 4 values a line, 2
  // already on it and 7 to come, begun is 3 - 1 = 2 and ended is 2 - 0 = 2.
  const std::size_t begun = multiplesBelow(onLine_ + units) - multiplesBelow(onLine_);
  const std::size_t ended = (onLine_ + units) / perLine_ - onLine_ / perLine_;
  const std::size_t at = text.size();
  // A unit takes "0x", two digits a byte and ",", so 5 characters for one byte and 7 for two;
  // before it stands the indent if it begins a line, else one space. The sum must equal what
  // PutNext writes: any less and it would write past the end, any more and zero characters would
  // stay in the text.
  text.resize(at + units * (unitBytes_ * 2 + 3) + (units - begun) + begun * indent_.size() +
              ended * lineEnd_.size());
  char* to = text.data() + at;
  // The unit's width known at compile time: this loop is every value of a large text.
  switch (unitBytes_) {
    case 1:
      PutUnits<1>(bytes.data(), units, to);
      break;
    case 2:
      PutUnits<2>(bytes.data(), units, to);
      break;
    case 4:
      PutUnits<4>(bytes.data(), units, to);
      break;
    // Other widths take the same steps, with the width known only at run time.
    default:
      for (std::size_t i = 0; i < units; ++i)
        PutNext(bytes.data() + i * unitBytes_, unitBytes_, to);
  }
}

template <std::size_t kUnitBytes>
void ValueLines::PutUnits(const std::uint8_t* unit, std::size_t units, char*& to) {
  for (std::size_t i = 0; i < units; ++i, unit += kUnitBytes) PutNext(unit, kUnitBytes, to);
}

// The space goes before a unit and not after it, so that no line ends in a blank. Because onLine_
// outlives the call, the next piece continues the line where this one stopped.
void ValueLines::PutNext(const std::uint8_t* unit, std::size_t unitBytes, char*& to) {
  if (onLine_ == 0) {
    to = Put(to, indent_);
  } else {
    *to++ = ' ';
  }
  to = PutUnit(to, unit, unitBytes);
  if (++onLine_ == perLine_) {
    to = Put(to, lineEnd_);
    onLine_ = 0;
  }
}

// Ends a line that is only partly full. When the last unit filled its line, PutNext has already
// ended it, and a second line end would leave a blank line.
void ValueLines::Finish(std::string& text) {
  if (onLine_ == 0) return;
  text.append(lineEnd_);
  onLine_ = 0;
}

// No bytes give an empty text, since neither Append nor Finish then writes anything.
std::string CText(std::span<const std::uint8_t> bytes, const Encoding& encoding,
                  const TextStyle& style) {
  std::string text;
  ValueLines values(encoding, style, "");
  values.Append(bytes, text);
  values.Finish(text);
  return text;
}

std::string_view ArrayType(const Encoding& encoding, const ArrayPlacement& placement) {
  return placement.bytes ? std::string_view("uint8_t") : FactsOf(encoding.format).cType;
}

// Has to agree with ArrayType, as the count in the brackets is in units of that type: 1024 bytes
// are 512 elements of uint16_t, but 1024 when placement.bytes asks for uint8_t.
std::size_t ArrayUnitBytes(const Encoding& encoding, const ArrayPlacement& placement) {
  return placement.bytes ? 1 : UnitBytes(encoding);
}

// units counts the array's elements, not its bytes.
std::string DeclarationOpening(std::string_view name, int width, int height, std::int64_t units,
                               const Encoding& encoding, const TextStyle& style,
                               const ArrayPlacement& placement, ArrayForm form) {
  // A source file's definitions take their sizes from the header it includes.
  std::string text;
  if (form != ArrayForm::kDefinition) text = SizeLines(name, width, height, style);
  return text.append(ArrayOpening(name, units, encoding, style, placement, form));
}

std::string SizeLines(std::string_view name, int width, int height, const TextStyle& style) {
  return Define(name, "_WIDTH", width, style.lineEnd) +
         Define(name, "_HEIGHT", height, style.lineEnd);
}

std::string PaletteCountLine(std::string_view name, int count, const TextStyle& style) {
  return Define(name, kPaletteCountSuffix, count, style.lineEnd);
}

std::string ArrayOpening(std::string_view name, std::int64_t units, const Encoding& encoding,
                         const TextStyle& style, const ArrayPlacement& placement, ArrayForm form) {
  return ArrayDeclarator(ArrayType(encoding, placement), name, units, style, placement, form);
}

// The extern form is a complete line, "extern const uint8_t logo[1024];". The other forms end in "
// = {" and need the values and ArrayClosing after them.
std::string ArrayDeclarator(std::string_view type, std::string_view name, std::int64_t count,
                            const TextStyle& style, const ArrayPlacement& placement,
                            ArrayForm form) {
  std::string text;
  // kDefinition gets neither word. In C++ a const array at file scope is local to its source file
  // unless an extern declaration came before it, so the definition depends on including the
  // header.
  if (form == ArrayForm::kStatic) text.append("static ");
  if (form == ArrayForm::kExtern) text.append("extern ");
  text.append("const ").append(type).append(" ");
  text.append(name).append("[").append(std::to_string(count)).append("]");
  // Where the array lies is the definition's to say; a declaration of it elsewhere only
  // names it, and compilers warn of some attributes there.
  if (form != ArrayForm::kExtern) {
    // The attribute goes in as it is given, while section and align are wrapped in the GCC and
    // Clang syntax; an align of 0 writes nothing.
    if (!placement.attribute.empty()) text.append(" ").append(placement.attribute);
    if (!placement.section.empty()) {
      text.append(" __attribute__((section(\"").append(placement.section).append("\")))");
    }
    if (placement.align > 0) {
      text.append(" __attribute__((aligned(").append(std::to_string(placement.align)).append(")))");
    }
  }
  if (form == ArrayForm::kExtern) return text.append(";").append(style.lineEnd);
  return text.append(" = {").append(style.lineEnd);
}

// Belongs after Finish, which puts it on a line of its own. The comma left after the last value is
// allowed in C and C++ initializers.
std::string ArrayClosing(const TextStyle& style) { return std::string("};").append(style.lineEnd); }

std::string DeclarationText(std::string_view name, int width, int height,
                            std::span<const std::uint8_t> bytes, const Encoding& encoding,
                            const TextStyle& style) {
  // The same quotient as in Append, so the count in the brackets matches the values written: 2048
  // bytes in units of 2 give [1024].
  const auto units = static_cast<std::int64_t>(bytes.size() / UnitBytes(encoding));
  std::string text = DeclarationOpening(name, width, height, units, encoding, style);
  ValueLines values(encoding, style, kDeclaredIndent);
  values.Append(bytes, text);
  values.Finish(text);
  return text + ArrayClosing(style);
}

std::string DeclaredText(std::string_view name, int width, int height,
                         std::span<const std::uint8_t> bytes, const Encoding& encoding,
                         const TextStyle& style) {
  return IncludeGuardOpening(name, style.lineEnd) +
         DeclarationText(name, width, height, bytes, encoding, style) +
         IncludeGuardClosing(style.lineEnd);
}

std::string HeaderOpening(std::string_view name, const TextStyle& style) {
  return IncludeGuardOpening(name, style.lineEnd);
}

// Comes after the arrays, because the table's rows refer to them by name. The static form writes
// the count, the struct, the table and the guard's end; the extern form does the same with the
// table only declared; the definition writes the table alone, as the rest comes from the included
// header.
std::string HeaderClosing(std::string_view name, std::span<const HeaderArray> arrays,
                          const Encoding& encoding, const TextStyle& style,
                          const ArrayPlacement& placement, ArrayForm form) {
  const std::string_view end = style.lineEnd;
  // The word "struct" stays in each use because C, unlike C++, does not take the tag alone as a
  // type.
  const std::string entryType = std::string("struct ").append(name).append("_entry");
  std::string text;
  if (form != ArrayForm::kDefinition) {
    // Where header and source are split, both calls need the same arrays: more rows than this
    // count would not compile, and fewer would leave zeroed rows at the end.
    text += Define(name, "_COUNT", static_cast<int>(arrays.size()), end);
    text.append(entryType).append(" {").append(end);
    text.append("  const char* name;").append(end);
    text.append("  int width;").append(end);
    text.append("  int height;").append(end);
    text.append("  const ").append(ArrayType(encoding, placement)).append("* data;").append(end);
    text.append("};").append(end);
  }
  if (form == ArrayForm::kExtern) {
    text.append("extern const ").append(entryType).append(" ").append(name).append("[");
    text.append(name).append("_COUNT];").append(end);
    return text + IncludeGuardClosing(end);
  }
  text.append(form == ArrayForm::kStatic ? "static const " : "const ").append(entryType);
  text.append(" ").append(name).append("[").append(name).append("_COUNT] = {").append(end);
  // A row reads {"logo", 32, 16, logo}: the name as a string, the size, and the array itself, or
  // the expression in data where one is given.
  for (const HeaderArray& array : arrays) {
    text.append("  {\"").append(array.name).append("\", ").append(std::to_string(array.width));
    text.append(", ").append(std::to_string(array.height)).append(", ");
    text.append(array.data.empty() ? array.name : array.data).append("},").append(end);
  }
  text.append("};").append(end);
  if (form == ArrayForm::kDefinition) return text;
  return text + IncludeGuardClosing(end);
}

std::string HeaderText(std::string_view name, std::span<const HeaderEntry> entries,
                       const Encoding& encoding, const TextStyle& style) {
  std::string text = HeaderOpening(name, style);
  std::vector<HeaderArray> arrays;
  for (const HeaderEntry& entry : entries) {
    text += DeclarationText(entry.name, entry.width, entry.height, entry.bytes, encoding, style);
    text += style.lineEnd;
    // Without a data expression, HeaderClosing points the row at the array of the entry's own
    // name.
    arrays.push_back({entry.name, entry.width, entry.height});
  }
  return text + HeaderClosing(name, arrays, encoding, style);
}

// Takes the file's name without folders and last extension, then replaces what an identifier
// cannot hold: "art/My Logo-2.v1.png" becomes "My_Logo_2_v1". Different files can give the same
// name; HeaderNames tells them apart.
std::string HeaderName(std::string_view fileName) {
  const std::size_t slash = fileName.find_last_of("/\\");
  std::string_view stem = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const std::size_t dot = stem.find_last_of('.');
  // A dot in first place begins a hidden file's name, not an extension: ".icon" keeps its text and
  // ends as "image_icon".
  if (dot != std::string_view::npos && dot > 0) stem = stem.substr(0, dot);
  std::string name;
  for (std::size_t at = 0; at < stem.size(); ++at) {
    const auto byte = static_cast<unsigned char>(stem[at]);
    // A character of UTF-8, whatever its length, is one "_".
    if (byte >= 0x80 && (byte & 0xC0u) == 0x80u) continue;
    const char c = IsIdentifierChar(stem[at]) ? stem[at] : '_';
    // A run of replaced characters shrinks to one "_", since "__" anywhere would make the name
    // reserved.
    if (c == '_' && !name.empty() && name.back() == '_') continue;
    name += c;
  }
  // A name that would begin with a digit or "_" is not one a declaration takes, and "_"
  // first is reserved: a prefix of letters leads instead.
  if (name.empty() || IsDigit(name.front()) || name.front() == '_') {
    // The prefix omits its "_" where the name already has one, again to avoid "__": "3d" becomes
    // "image_3d", "_x" becomes "image_x", and an empty name "image_".
    name.insert(0, name.starts_with('_') ? "image" : "image_");
  }
  // A keyword, a standard type or macro, or main: one "_" after it makes a free name.
  if (WhyNotDeclarable("--header", name)) name += '_';
  return name;
}

// The suffixes are lower case and the brackets empty, as XBM has it; the compiler counts the
// values.
std::string XbmOpening(std::string_view name, int width, int height, const TextStyle& style) {
  std::string text = Define(name, "_width", width, style.lineEnd);
  text += Define(name, "_height", height, style.lineEnd);
  text.append("static unsigned char ").append(name).append("_bits[] = {").append(style.lineEnd);
  return text;
}

// Units are single bytes whatever the encoding. XBM readers expect rows that each begin on a new
// byte, with the leftmost pixel in the lowest bit, so the bytes must come packed that way.
std::string XbmText(std::string_view name, int width, int height,
                    std::span<const std::uint8_t> bytes, const TextStyle& style) {
  std::string text = XbmOpening(name, width, height, style);
  ValueLines values(1, style, kDeclaredIndent);
  values.Append(bytes, text);
  values.Finish(text);
  return text + ArrayClosing(style);
}

}  // namespace formats
