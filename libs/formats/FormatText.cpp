/*
 * Writes packed bytes as C source: a bare list of values, a declaration, a whole header or an XBM
 * picture. All of them get their numbers from Values, which sizes its string once and fills it
 * through a moving pointer, so the length formula and the writes must agree to the character. The
 * text around the values is built by appending, with the style's lineEnd closing each line. The
 * writers insert names as they are given, so a name must already be fit for C when it arrives.
 */
#include "formats/FormatText.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/HexDigits.h"

namespace formats {

namespace {

// ASCII alone, whatever the locale: the names are C identifiers.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierChar(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// Each byte's two hex digits, so that a unit is written without a division or a branch:
// the text of a large area is most of a conversion's time.
constexpr std::array<std::array<char, 2>, 256> kHexPairs = [] {
  // The high four bits come first, so each pair reads as the byte is written in hex.
  std::array<std::array<char, 2>, 256> pairs{};
  for (std::size_t byte = 0; byte < pairs.size(); ++byte) {
    pairs[byte] = {kHexDigits[byte >> 4], kHexDigits[byte & 0xFu]};
  }
  return pairs;
}();

char* Put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// One unit: "0x" and two hex digits a byte, its bytes read little-endian, then ",".
char* PutUnit(char* at, const std::uint8_t* unit, std::size_t unitBytes) {
  *at++ = '0';
  *at++ = 'x';
  // Runs from the last byte to the first, so the bytes 34 12 in memory come out as 0x1234. The
  // test lowers j before the body uses it, which lets an unsigned index reach 0 without wrapping.
  for (std::size_t j = unitBytes; j-- > 0;) at = std::copy_n(kHexPairs[unit[j]].data(), 2, at);
  *at++ = ',';
  return at;
}

// The values, each line begun by indent, written into a text of its exact length.
std::string Values(std::span<const std::uint8_t> bytes, std::size_t unitBytes,
                   const TextStyle& style, std::string_view indent) {
  const std::size_t units = bytes.size() / unitBytes;
  // A count of zero or less becomes 1; otherwise the division below would be by zero.
  const std::size_t perLine =
      static_cast<std::size_t>(style.valuesPerLine > 0 ? style.valuesPerLine : 1);
  // Rounded up: 20 units at 16 to a line take (20 + 15) / 16 = 2 lines. No units give no lines and
  // an empty text.
  const std::size_t lines = (units + perLine - 1) / perLine;
  // A unit takes two digits a byte plus "0x" and the comma, and each unit but the first of its
  // line has a space before it. For 20 one-byte units on 2 lines, with an indent of 2 and "\n",
  // that is 20 * 5 + 18 + 2 * 3 = 124. Any change to what the loop writes must be made here too,
  // or it runs past the end or leaves zero characters.
  std::string text(units * (unitBytes * 2 + 3) + (units - lines) +
                       lines * (indent.size() + style.lineEnd.size()),
                   '\0');
  char* at = text.data();
  for (std::size_t first = 0; first < units; first += perLine) {
    const std::size_t last = std::min(first + perLine, units);
    at = Put(at, indent);
    for (std::size_t i = first; i < last; ++i) {
      if (i != first) *at++ = ' ';
      at = PutUnit(at, bytes.data() + i * unitBytes, unitBytes);
    }
    at = Put(at, style.lineEnd);
  }
  return text;
}

std::size_t UnitBytes(const Encoding& encoding) {
  return static_cast<std::size_t>(FactsOf(encoding.format).unitBytes);
}

std::string Define(std::string_view name, std::string_view suffix, int value,
                   std::string_view lineEnd) {
  std::string line = "#define ";
  line.append(name).append(suffix).append(" ").append(std::to_string(value)).append(lineEnd);
  return line;
}

}  // namespace

std::string CText(std::span<const std::uint8_t> bytes, const Encoding& encoding,
                  const TextStyle& style) {
  return Values(bytes, UnitBytes(encoding), style, "");
}

std::string DeclaredText(std::string_view name, int width, int height,
                         std::span<const std::uint8_t> bytes, const Encoding& encoding,
                         const TextStyle& style) {
  std::string text = Define(name, "_WIDTH", width, style.lineEnd);
  text += Define(name, "_HEIGHT", height, style.lineEnd);
  text.append("static const ").append(FactsOf(encoding.format).cType).append(" ");
  // The array's length counts units, not bytes or pixels: 4 bytes of rgb565 are 2 elements, while
  // one rgb888 pixel is 3.
  text.append(name).append("[").append(std::to_string(bytes.size() / UnitBytes(encoding)));
  text.append("] = {").append(style.lineEnd);
  text += Values(bytes, UnitBytes(encoding), style, "  ");
  text.append("};").append(style.lineEnd);
  return text;
}

std::string HeaderText(std::string_view name, std::span<const HeaderEntry> entries,
                       const Encoding& encoding, const TextStyle& style) {
  const std::string_view end = style.lineEnd;
  const std::string guard = UpperCase(name) + "_H";
  // The type is written with "struct" wherever it is used, because C does not take the bare tag as
  // a type name.
  const std::string entryType = std::string("struct ").append(name).append("_entry");
  std::string text;
  text.append("#ifndef ").append(guard).append(end);
  text.append("#define ").append(guard).append(end).append(end);
  text.append("#include <stdint.h>").append(end).append(end);
  // The arrays come before the table, since its rows refer to them by name.
  for (const HeaderEntry& entry : entries) {
    text += DeclaredText(entry.name, entry.width, entry.height, entry.bytes, encoding, style);
    text += end;
  }
  // Defined ahead of the table, whose length uses it. Only the guard is upper-cased; the macro
  // keeps the name's case, so "icons" gives icons_COUNT.
  text += Define(name, "_COUNT", static_cast<int>(entries.size()), end);
  text.append(entryType).append(" {").append(end);
  text.append("  const char* name;").append(end);
  text.append("  int width;").append(end);
  text.append("  int height;").append(end);
  text.append("  const ").append(FactsOf(encoding.format).cType).append("* data;").append(end);
  text.append("};").append(end);
  text.append("static const ").append(entryType).append(" ").append(name).append("[");
  text.append(name).append("_COUNT] = {").append(end);
  for (const HeaderEntry& entry : entries) {
    // The entry's name goes in twice, quoted as the text and bare as the array that data points
    // to.
    text.append("  {\"").append(entry.name).append("\", ").append(std::to_string(entry.width));
    text.append(", ").append(std::to_string(entry.height)).append(", ").append(entry.name);
    text.append("},").append(end);
  }
  text.append("};").append(end).append(end);
  text.append("#endif").append(end);
  return text;
}

std::string HeaderName(std::string_view fileName) {
  const std::size_t slash = fileName.find_last_of("/\\");
  std::string_view stem = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const std::size_t dot = stem.find_last_of('.');
  // Only the last extension goes, so "a.b.png" becomes "a_b". A dot in first place is kept as part
  // of the stem, so ".png" becomes "_png" and not an empty name.
  if (dot != std::string_view::npos && dot > 0) stem = stem.substr(0, dot);
  std::string name;
  // An empty stem also gets the underscore, so the result is never empty. "2x-icon.png" becomes
  // "_2x_icon".
  if (stem.empty() || IsDigit(stem.front())) name += '_';
  // Works byte by byte, so a character of two bytes in UTF-8 turns into two underscores.
  for (const char c : stem) name += IsIdentifierChar(c) ? c : '_';
  return name;
}

std::string XbmText(std::string_view name, int width, int height,
                    std::span<const std::uint8_t> bytes, const TextStyle& style) {
  std::string text = Define(name, "_width", width, style.lineEnd);
  text += Define(name, "_height", height, style.lineEnd);
  text.append("static unsigned char ").append(name).append("_bits[] = {").append(style.lineEnd);
  // The unit is fixed at one byte, as no encoding is passed in; the bytes must already be packed
  // the way XBM wants them.
  text += Values(bytes, 1, style, "  ");
  text.append("};").append(style.lineEnd);
  return text;
}

}  // namespace formats
