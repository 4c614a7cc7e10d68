#include "rgb565/Rgb565.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/HexDigits.h"
#include "rgb565/BitShifts.h"
#include "rgb565/SplitColor.h"

namespace {

// A value's text is built as one 8-byte word from two table entries, one per byte,
// and stored at once: a pixel costs two loads and one store.
constexpr std::uint64_t CharAt(char c, int position) {
  const int shift = std::endian::native == std::endian::little ? 8 * position : 8 * (7 - position);
  return std::uint64_t{static_cast<unsigned char>(c)} << shift;
}

// "0xHH" for each high byte, with the comma that always follows the low byte's digits.
constexpr std::array<std::uint64_t, 256> MakeHighWords() {
  std::array<std::uint64_t, 256> words{};
  for (std::size_t byte = 0; byte < words.size(); ++byte) {
    words[byte] = CharAt('0', 0) | CharAt('x', 1) | CharAt(kHexDigits[byte >> 4], 2) |
                  CharAt(kHexDigits[byte & 0xF], 3) | CharAt(',', 6);
  }
  return words;
}

// "HH" at chars 4 and 5 for each low byte.
constexpr std::array<std::uint64_t, 256> MakeLowWords() {
  std::array<std::uint64_t, 256> words{};
  for (std::size_t byte = 0; byte < words.size(); ++byte) {
    words[byte] = CharAt(kHexDigits[byte >> 4], 4) | CharAt(kHexDigits[byte & 0xF], 5);
  }
  return words;
}

constexpr std::array<std::uint64_t, 256> kHighWords = MakeHighWords();
constexpr std::array<std::uint64_t, 256> kLowWords = MakeLowWords();

}  // namespace

std::uint16_t PackRgb565(const COLORREF& PixelColor) {
  const RgbTriple rgb = SplitColor(PixelColor);
  const std::int32_t R5 = rgb.Red / 8;
  const std::int32_t G6 = rgb.Green / 4;
  const std::int32_t B5 = rgb.Blue / 8;

  // The high byte: red's five bits in bits 7 to 3, green's top three in bits 2 to 0.
  const auto HighRed = static_cast<std::int16_t>(ShiftLeft(R5, 3));
  const auto HighGreen = static_cast<std::int16_t>(ShiftRight(G6, 3));
  const std::int32_t high = HighRed | HighGreen;
  // The low byte: green's other three bits in bits 7 to 5, blue's five below them.
  const std::int32_t low = (ShiftLeft(G6, 5) & 255) | B5;
  return static_cast<std::uint16_t>((high << 8) | low);
}

void FormatRgb565(std::uint16_t value, char* out) {
  const std::uint64_t word = kHighWords[value >> 8] | kLowWords[value & 0xFFu];
  std::memcpy(out, &word, sizeof word);
}
