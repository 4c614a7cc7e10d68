#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ColorRef.h"
#include "InfoHeader.h"
#include "Palette.h"
#include "PixelMasks.h"
#include "Status.h"

namespace bmp {

// Bytes of one stored row: its bits rounded up to whole 32-bit words.
std::uint64_t RowStride(std::int64_t width, std::uint16_t bitCount);

// Decodes uncompressed rows into pixels, top row first. The rows must all be
// in data (kStreamRead otherwise); that is checked before anything is
// allocated. The palette serves pictures of up to 8 bits a pixel, the masks
// those of 16 and 32.
Status DecodeRows(std::span<const std::uint8_t> data, const InfoHeader& header,
                  const Palette& palette, const PixelMasks& masks, std::vector<COLORREF>& pixels);

}  // namespace bmp
