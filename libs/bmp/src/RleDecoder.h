#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "InfoHeader.h"
#include "Palette.h"
#include "SourceReader.h"
#include "Status.h"
#include "bmp/Region.h"
#include "common/ColorRef.h"

namespace bmp {

// Decodes an RLE8 or RLE4 stream into the pixels of a region, top row first.
// The whole stream is read through, as a fault anywhere in it refuses the
// file, but only the region's pixels are kept.
//
// Pixels the stream never paints (skipped by a delta, the rest of a row after
// an end of line, everything after an early end of bitmap or an early end of
// the data) read as palette entry 0. Runs that go past the end of a row or
// of the picture are cut there. A command cut short by the end of the data
// is kStreamRead.
class RleDecoder {
 public:
  // stream starts at the first command and runs to the end of the file.
  RleDecoder(SourceReader stream, const InfoHeader& header, const Palette& palette);

  // region lies inside the picture.
  Status Decode(Region region, std::vector<COLORREF>& pixels);

 private:
  enum class Next { kGoOn, kStop };

  Status DecodeCommand(Next& next);
  Status DecodeEscape(std::uint8_t code, Next& next);
  Status DecodeDelta();
  Status DecodeAbsolute(std::uint8_t count);
  void PaintRun(std::uint8_t count, std::uint8_t value);
  void Paint(std::uint32_t index);
  bool InRegionRows() const;
  std::uint32_t IndexAt(std::span<const std::uint8_t> data, std::size_t i) const;

  SourceReader in_;
  const Palette& palette_;
  std::int64_t height_;
  bool fourBit_;
  Region region_;
  std::vector<COLORREF>* pixels_ = nullptr;
  std::int64_t x_ = 0;
  std::int64_t y_ = 0;  // counts rows from the bottom, as the stream does
};

}  // namespace bmp
