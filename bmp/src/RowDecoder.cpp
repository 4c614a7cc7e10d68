/*
 * Turns the uncompressed rows of a picture into colours, reading one stored row at a time and
 * unpacking it by bit depth: palette indices, 24-bit triples, or 16- and 32-bit values through the
 * channel masks. The file's size is checked against the header before the output is allocated, so
 * a header that claims too many rows costs no memory. The region is the top left part of the
 * picture, and the output is top row first whichever way the rows are stored.
 */
#include "RowDecoder.h"

#include <cstddef>
#include <span>

namespace bmp {
namespace {

using Row = std::span<const std::uint8_t>;
using Target = std::span<COLORREF>;

// Pixels of fewer than 8 bits are packed from the high end of each byte.
void DecodeIndexedRow(Row row, std::uint16_t bitCount, const Palette& palette, Target target) {
  const unsigned valueMask = (1u << bitCount) - 1;
  for (std::size_t x = 0; x < target.size(); ++x) {
    // At 4 bits a pixel, x = 3 starts at bit 12, which is byte 1 with a shift of 8 - 4 - 4 = 0:
    // the low half.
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
  // The last byte goes in first and ends up highest: 0x34, 0x12 give 0x1234.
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
  // Three pixels of 24 bits are 72 bits: (72 + 31) / 32 = 3 words, 12 bytes.
  return (bits + 31) / 32 * 4;
}

Status DecodeRows(ByteSource& file, std::uint64_t pixelOffset, const InfoHeader& header,
                  const Palette& palette, const PixelMasks& masks, Region region,
                  std::vector<COLORREF>& pixels) {
  // Compared by division: the product of a wide row and a tall picture can
  // pass 2^64.
  const std::uint64_t stride = RowStride(header.width, header.bitCount);
  const auto height = static_cast<std::uint64_t>(header.height);
  const std::uint64_t available = file.Size() > pixelOffset ? file.Size() - pixelOffset : 0;
  // The division rounds down, so the last row must be there with its padding.
  if (height > available / stride) return ErrorCode::kStreamRead;

  const auto columns = static_cast<std::size_t>(region.columns);
  const auto rows = static_cast<std::uint64_t>(region.rows);
  pixels.assign(columns * static_cast<std::size_t>(rows), 0);
  // Only the bytes of the region's columns, at the start of each row.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(
      (static_cast<std::uint64_t>(region.columns) * header.bitCount + 7) / 8));
  for (std::uint64_t y = 0; y < rows; ++y) {
    // Counts from the full height, not the region's, so that a smaller region still gets the top
    // rows: with height 10, y = 0 reads stored row 9.
    const std::uint64_t stored = header.topDown ? y : height - 1 - y;
    if (!file.ReadAt(pixelOffset + stored * stride, row)) return ErrorCode::kStreamRead;
    DecodeRow(row, header, palette, masks,
              Target(pixels).subspan(static_cast<std::size_t>(y) * columns, columns));
  }
  return std::nullopt;
}

}  // namespace bmp
