#include "RowDecoder.h"

#include <cstddef>

namespace bmp {
namespace {

using Row = std::span<const std::uint8_t>;
using Target = std::span<COLORREF>;

// Pixels of fewer than 8 bits are packed from the high end of each byte.
void DecodeIndexedRow(Row row, std::uint16_t bitCount, const Palette& palette, Target target) {
  const unsigned valueMask = (1u << bitCount) - 1;
  for (std::size_t x = 0; x < target.size(); ++x) {
    const std::size_t bit = x * bitCount;
    const unsigned shift = 8u - bitCount - static_cast<unsigned>(bit % 8);
    const unsigned index = (row[bit / 8] >> shift) & valueMask;
    target[x] = palette.Color(index);
  }
}

void DecodeRgb24Row(Row row, Target target) {
  for (std::size_t x = 0; x < target.size(); ++x) {
    const auto* pixel = row.data() + 3 * x;
    target[x] = MakeColorRef(pixel[2], pixel[1], pixel[0]);  // stored blue, green, red
  }
}

std::uint32_t LoadLittleEndian(const std::uint8_t* bytes, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = count; i > 0; --i) value = (value << 8) | bytes[i - 1];
  return value;
}

void DecodeMaskedRow(Row row, std::uint16_t bitCount, const PixelMasks& masks, Target target) {
  const std::size_t bytesPerPixel = bitCount / 8u;
  for (std::size_t x = 0; x < target.size(); ++x) {
    target[x] = masks.Color(LoadLittleEndian(row.data() + x * bytesPerPixel, bytesPerPixel));
  }
}

void DecodeRow(Row row, const InfoHeader& header, const Palette& palette, const PixelMasks& masks,
               Target target) {
  switch (header.bitCount) {
    case 24:
      DecodeRgb24Row(row, target);
      break;
    case 16:
    case 32:
      DecodeMaskedRow(row, header.bitCount, masks, target);
      break;
    default:
      DecodeIndexedRow(row, header.bitCount, palette, target);
      break;
  }
}

}  // namespace

std::uint64_t RowStride(std::int64_t width, std::uint16_t bitCount) {
  const auto bits = static_cast<std::uint64_t>(width) * bitCount;
  return (bits + 31) / 32 * 4;
}

Status DecodeRows(std::span<const std::uint8_t> data, const InfoHeader& header,
                  const Palette& palette, const PixelMasks& masks, std::vector<COLORREF>& pixels) {
  const std::uint64_t stride = RowStride(header.width, header.bitCount);
  const auto height = static_cast<std::uint64_t>(header.height);
  if (stride * height > data.size()) return ErrorCode::kStreamRead;

  const auto width = static_cast<std::size_t>(header.width);
  pixels.assign(width * static_cast<std::size_t>(height), 0);
  for (std::uint64_t stored = 0; stored < height; ++stored) {
    const std::uint64_t y = header.topDown ? stored : height - 1 - stored;
    const Row row =
        data.subspan(static_cast<std::size_t>(stored * stride), static_cast<std::size_t>(stride));
    DecodeRow(row, header, palette, masks, Target(pixels).subspan(y * width, width));
  }
  return std::nullopt;
}

}  // namespace bmp
