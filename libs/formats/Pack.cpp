#include "formats/Encode.h"

#include <array>
#include <cstddef>

// The values of an area laid out as bytes in memory, and back. Formats under 8 bits
// share bytes between pixels (rows and columns by bit order, pages from the lowest bits);
// formats of 8 bits or more take whole bytes in the byte order.

namespace formats {

namespace {

std::size_t Index(const Levels& levels, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(levels.width) +
         static_cast<std::size_t>(x);
}

// Where one pixel's bits lie among the packed bytes of a format under 8 bits.
struct BitPlace {
  std::size_t byte;
  int shift;  // of the pixel's lowest bit
};

class SmallPixels {
 public:
  SmallPixels(int width, int height, const Encoding& encoding)
      : width_(width),
        height_(height),
        bits_(FactsOf(encoding.format).bitsPerPixel),
        layout_(encoding.layout),
        bitOrder_(encoding.bitOrder) {}

  std::int64_t Size() const {
    // A line (row or column) starts on a new byte; pages hold 8 / bits rows each.
    const std::int64_t lineLength = layout_ == Layout::kRows ? width_ : height_;
    const std::int64_t lines = layout_ == Layout::kRows ? height_ : width_;
    return lines * ((lineLength * bits_ + 7) / 8);
  }

  BitPlace Place(int x, int y) const {
    if (layout_ == Layout::kPages) {
      const int perByte = 8 / bits_;
      return {static_cast<std::size_t>(y / perByte) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(x),
              (y % perByte) * bits_};
    }
    const bool rows = layout_ == Layout::kRows;
    const std::int64_t line = rows ? y : x;
    const std::int64_t position = (rows ? x : y) * bits_;
    const std::int64_t lineBytes = ((rows ? width_ : height_) * std::int64_t{bits_} + 7) / 8;
    const int within = static_cast<int>(position % 8);
    return {static_cast<std::size_t>(line * lineBytes + position / 8),
            bitOrder_ == BitOrder::kMsb ? 8 - bits_ - within : within};
  }

  std::uint32_t Mask() const { return (1u << bits_) - 1u; }

 private:
  std::int64_t width_;
  std::int64_t height_;
  int bits_;
  Layout layout_;
  BitOrder bitOrder_;
};

// Formats of 8 bits or more: the byte of a unit at place j of its bytes (0 first in
// memory) and the shift of the value it holds.
int ByteShift(int j, int unitBytes, ByteOrder order) {
  return 8 * (order == ByteOrder::kLittle ? j : unitBytes - 1 - j);
}

// The pixels in the order the layout writes them, for formats of whole bytes.
template <typename Visit>
void EachInLayoutOrder(int width, int height, Layout layout, Visit visit) {
  if (layout == Layout::kColumns) {
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) visit(x, y);
    }
    return;
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) visit(x, y);
  }
}

}  // namespace

std::int64_t PackedSize(int width, int height, const Encoding& encoding) {
  if (width < 1 || height < 1) return 0;
  const int bits = FactsOf(encoding.format).bitsPerPixel;
  if (bits < 8) return SmallPixels(width, height, encoding).Size();
  return std::int64_t{width} * height * (bits / 8);
}

std::vector<std::uint8_t> Pack(const Levels& levels, const Encoding& encoding) {
  std::vector<std::uint8_t> bytes(
      static_cast<std::size_t>(PackedSize(levels.width, levels.height, encoding)), 0);
  const int bits = FactsOf(encoding.format).bitsPerPixel;
  if (bits < 8) {
    const SmallPixels pixels(levels.width, levels.height, encoding);
    for (int y = 0; y < levels.height; ++y) {
      for (int x = 0; x < levels.width; ++x) {
        const BitPlace place = pixels.Place(x, y);
        bytes[place.byte] = static_cast<std::uint8_t>(
            bytes[place.byte] |
            ((levels.values[Index(levels, x, y)] & pixels.Mask()) << place.shift));
      }
    }
    return bytes;
  }
  const int unitBytes = bits / 8;
  std::array<int, 4> shifts{};
  for (int j = 0; j < unitBytes; ++j) {
    shifts[static_cast<std::size_t>(j)] = ByteShift(j, unitBytes, encoding.byteOrder);
  }
  std::uint8_t* at = bytes.data();
  auto put = [&](std::uint32_t value) {
    for (int j = 0; j < unitBytes; ++j) {
      *at++ = static_cast<std::uint8_t>(value >> shifts[static_cast<std::size_t>(j)]);
    }
  };
  // Rows are the values' own order.
  if (encoding.layout == Layout::kRows) {
    for (const std::uint32_t value : levels.values) put(value);
    return bytes;
  }
  EachInLayoutOrder(levels.width, levels.height, encoding.layout,
                    [&](int x, int y) { put(levels.values[Index(levels, x, y)]); });
  return bytes;
}

Levels Unpack(std::span<const std::uint8_t> bytes, int width, int height,
              const Encoding& encoding) {
  if (width < 1 || height < 1 ||
      static_cast<std::int64_t>(bytes.size()) != PackedSize(width, height, encoding)) {
    return {};
  }
  Levels levels{width, height,
                std::vector<std::uint32_t>(
                    static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0)};
  const int bits = FactsOf(encoding.format).bitsPerPixel;
  if (bits < 8) {
    const SmallPixels pixels(width, height, encoding);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const BitPlace place = pixels.Place(x, y);
        levels.values[Index(levels, x, y)] = (bytes[place.byte] >> place.shift) & pixels.Mask();
      }
    }
    return levels;
  }
  const int unitBytes = bits / 8;
  std::size_t at = 0;
  EachInLayoutOrder(width, height, encoding.layout, [&](int x, int y) {
    std::uint32_t value = 0;
    for (int j = 0; j < unitBytes; ++j) {
      value |= std::uint32_t{bytes[at++]} << ByteShift(j, unitBytes, encoding.byteOrder);
    }
    levels.values[Index(levels, x, y)] = value;
  });
  return levels;
}

}  // namespace formats
