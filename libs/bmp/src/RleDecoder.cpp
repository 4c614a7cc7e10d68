/*
 * Runs the command stream as a small state machine: Decode loops over DecodeCommand, which paints
 * a run or hands a zero count to DecodeEscape. The commands share the cursor x_, y_, which only
 * moves forward except that an end of line returns x_ to 0. Painting outside the region still
 * moves the cursor, so later commands land where they should. in_ is never rewound, so a decoder
 * serves one Decode, and the palette must outlive it.
 */
#include "RleDecoder.h"

#include <algorithm>
#include <utility>

namespace bmp {
namespace {

constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

}  // namespace

RleDecoder::RleDecoder(SourceReader stream, const InfoHeader& header, const Palette& palette)
    : in_(std::move(stream)),
      palette_(palette),
      height_(header.height),
      fourBit_(header.compression == Compression::kRle4) {}

Status RleDecoder::Decode(Region region, std::vector<COLORREF>& pixels) {
  region_ = region;
  // Filled up front, so that pixels no command reaches already hold entry 0.
  pixels.assign(static_cast<std::size_t>(region.columns * region.rows), palette_.Color(0));
  pixels_ = &pixels;
  x_ = 0;
  y_ = 0;
  Next next = Next::kGoOn;
  while (next == Next::kGoOn && y_ < height_) {
    if (const auto error = DecodeCommand(next)) return error;
  }
  return std::nullopt;
}

Status RleDecoder::DecodeCommand(Next& next) {
  const auto count = in_.ReadU8();
  if (!count) {  // the data ends between two commands: the rest stays unpainted
    next = Next::kStop;
    return std::nullopt;
  }
  const auto value = in_.ReadU8();
  if (!value) return ErrorCode::kStreamRead;
  if (*count == 0) return DecodeEscape(*value, next);
  PaintRun(*count, *value);
  return std::nullopt;
}

Status RleDecoder::DecodeEscape(std::uint8_t code, Next& next) {
  switch (code) {
    case kEndOfLine:
      x_ = 0;
      ++y_;
      return std::nullopt;
    case kEndOfBitmap:
      next = Next::kStop;
      return std::nullopt;
    case kDelta:
      return DecodeDelta();
    default:
      return DecodeAbsolute(code);
  }
}

Status RleDecoder::DecodeDelta() {
  const auto right = in_.ReadU8();
  const auto up = in_.ReadU8();
  if (!right || !up) return ErrorCode::kStreamRead;
  x_ += *right;
  y_ += *up;
  return std::nullopt;
}

Status RleDecoder::DecodeAbsolute(std::uint8_t count) {
  // Five 4-bit pixels take 3 bytes, and 4 are read; the pad byte must be present too.
  const std::size_t bytes = fourBit_ ? (count + 1u) / 2u : count;
  // Literal runs are padded to a 16-bit boundary.
  const auto data = in_.ReadBytes(bytes + bytes % 2);
  if (!data) return ErrorCode::kStreamRead;
  // The bytes are already consumed here, so the next read starts at a command.
  if (!InRegionRows()) {
    x_ += count;
    return std::nullopt;
  }
  for (std::size_t i = 0; i < count; ++i) Paint(IndexAt(*data, i));
  return std::nullopt;
}

std::uint32_t RleDecoder::IndexAt(std::span<const std::uint8_t> data, std::size_t i) const {
  if (!fourBit_) return data[i];
  const std::uint8_t pair = data[i / 2];
  return i % 2 == 0 ? pair >> 4 : pair & 0x0Fu;
}

void RleDecoder::PaintRun(std::uint8_t count, std::uint8_t value) {
  // A 4-bit run alternates the two halves of its value byte.
  const std::uint32_t first = fourBit_ ? value >> 4 : value;
  const std::uint32_t second = fourBit_ ? value & 0x0Fu : value;
  // Outside the region's rows and past its columns (and so past the row's
  // end) a run only moves on.
  const auto inside = InRegionRows() ? std::clamp<std::int64_t>(region_.columns - x_, 0, count) : 0;
  for (std::int64_t i = 0; i < inside; ++i) Paint(i % 2 == 0 ? first : second);
  x_ += count - inside;
}

bool RleDecoder::InRegionRows() const {
  // In a picture 10 rows high, y_ 0 is row 9 and y_ 9 is row 0.
  const std::int64_t row = height_ - 1 - y_;  // from the top
  return row >= 0 && row < region_.rows;
}

void RleDecoder::Paint(std::uint32_t index) {
  if (x_ < region_.columns && InRegionRows()) {
    const auto row = height_ - 1 - y_;
    (*pixels_)[static_cast<std::size_t>(row * region_.columns + x_)] = palette_.Color(index);
  }
  ++x_;
}

}  // namespace bmp
