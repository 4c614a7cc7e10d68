#include "RowDecoder.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "LittleEndian.h"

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

void DecodeMaskedRow(Row row, std::uint16_t bitCount, const PixelMasks& masks, Target target) {
  const std::size_t bytesPerPixel = bitCount / 8u;
  for (std::size_t x = 0; x < target.size(); ++x) {
    target[x] = masks.Color(LoadLittleEndian(row.subspan(x * bytesPerPixel, bytesPerPixel)));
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

// Rows closer together than this are fetched several at a time: one read
// costs about as much as copying 10 KiB more in it (measured on Linux).
constexpr std::uint64_t kMaxGroupedStride = 8 * 1024;

// How many of the region's rows one read fetches: as many as fit in a piece
// together with the rest of the rows between them, when the rows are close
// enough; else one. A narrow picture then costs a read or two.
std::uint64_t RowsPerRead(std::uint64_t stride, std::uint64_t rowBytes, std::uint64_t rows) {
  if (stride > kMaxGroupedStride || rowBytes >= kPieceBytes) return 1;
  return std::min(rows, (kPieceBytes - rowBytes) / stride + 1);
}

// Where the region's rows lie: consecutive in the file, at its start when
// stored top down, at its end when bottom up.
struct RowSpan {
  std::uint64_t firstStored;  // the region's first row in file order
  std::uint64_t stride;
  std::uint64_t rowBytes;  // of each row, only the bytes of the region's columns
};

// Decodes count rows fetched together, starting with stored row first.
void DecodeFetched(Row fetched, std::uint64_t first, std::uint64_t count, const RowSpan& span,
                   const InfoHeader& header, const Palette& palette, const PixelMasks& masks,
                   Target pixels, std::size_t columns) {
  const auto height = static_cast<std::uint64_t>(header.height);
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t stored = first + i;
    const std::uint64_t y = header.topDown ? stored : height - 1 - stored;
    DecodeRow(fetched.subspan(static_cast<std::size_t>(i * span.stride),
                              static_cast<std::size_t>(span.rowBytes)),
              header, palette, masks,
              pixels.subspan(static_cast<std::size_t>(y) * columns, columns));
  }
}

}  // namespace

std::uint64_t RowStride(std::int64_t width, std::uint16_t bitCount) {
  const auto bits = static_cast<std::uint64_t>(width) * bitCount;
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
  if (height > available / stride) return ErrorCode::kStreamRead;

  const auto columns = static_cast<std::size_t>(region.columns);
  const auto rows = static_cast<std::uint64_t>(region.rows);
  pixels.assign(columns * static_cast<std::size_t>(rows), 0);
  if (rows == 0) return std::nullopt;

  const RowSpan span{header.topDown ? 0 : height - rows, stride,
                     (static_cast<std::uint64_t>(region.columns) * header.bitCount + 7) / 8};
  const std::uint64_t perRead = RowsPerRead(stride, span.rowBytes, rows);
  std::vector<std::uint8_t> piece(static_cast<std::size_t>((perRead - 1) * stride + span.rowBytes));
  for (std::uint64_t done = 0; done < rows; done += perRead) {
    const std::uint64_t count = std::min(perRead, rows - done);
    const std::uint64_t first = span.firstStored + done;
    const auto fetched = std::span<std::uint8_t>(piece).first(
        static_cast<std::size_t>((count - 1) * stride + span.rowBytes));
    if (!file.ReadAt(pixelOffset + first * stride, fetched)) return ErrorCode::kStreamRead;
    DecodeFetched(fetched, first, count, span, header, palette, masks, pixels, columns);
  }
  return std::nullopt;
}

}  // namespace bmp
