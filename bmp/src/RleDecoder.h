#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ByteReader.h"
#include "ColorRef.h"
#include "InfoHeader.h"
#include "Palette.h"
#include "Status.h"

namespace bmp {

// Decodes an RLE8 or RLE4 stream into pixels, top row first.
//
// Pixels the stream never paints (skipped by a delta, the rest of a row after
// an end of line, everything after an early end of bitmap or an early end of
// the data) read as palette entry 0. Runs that go past the end of a row or
// of the picture are cut there. A command cut short by the end of the data
// is kStreamRead.
class RleDecoder {
 public:
  RleDecoder(std::span<const std::uint8_t> stream, const InfoHeader& header,
             const Palette& palette);

  Status Decode(std::vector<COLORREF>& pixels);

 private:
  enum class Next { kGoOn, kStop };

  Status DecodeCommand(Next& next);
  Status DecodeEscape(std::uint8_t code, Next& next);
  Status DecodeDelta();
  Status DecodeAbsolute(std::uint8_t count);
  void PaintRun(std::uint8_t count, std::uint8_t value);
  void Paint(std::uint32_t index);
  std::uint32_t IndexAt(std::span<const std::uint8_t> data, std::size_t i) const;

  ByteReader in_;
  const Palette& palette_;
  std::int64_t width_;
  std::int64_t height_;
  bool fourBit_;
  std::vector<COLORREF>* pixels_ = nullptr;
  std::int64_t x_ = 0;
  std::int64_t y_ = 0;  // counts rows from the bottom, as the stream does
};

}  // namespace bmp
