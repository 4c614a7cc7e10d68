/*
 * Builds a whole uncompressed BMP in memory, headers first and then the padded rows, and writes it
 * to disk in one go.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ColorRef.h"

// Writes a plain 24-bit bottom-up BMP whose pixel (x, y) is colour(x, y).
inline void WriteBmp24(const std::string& path, int width, int height,
                       const std::function<COLORREF(int, int)>& colour) {
  // Rows take a multiple of 4 bytes: width 3 needs 9 and gets 12.
  const int stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(stride * height);
  std::vector<std::uint8_t> file;
  auto put = [&file](std::uint32_t value, int bytes) {
    // Lowest byte first, as BMP stores numbers: put(54, 4) appends 36 00 00 00 in hexadecimal.
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  put('B' | ('M' << 8), 2);
  // 54 is the 14-byte file header plus the 40-byte info header, hence also the pixel offset below.
  put(54 + pixelBytes, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(pixelBytes, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  // A positive height in the header means that the bottom row comes first.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour(x, y);
      // BMP wants blue first, which a COLORREF holds in bits 16 to 23.
      put((c >> 16) & 0xFF, 1);
      put((c >> 8) & 0xFF, 1);
      put(c & 0xFF, 1);
    }
    for (int pad = width * 3; pad < stride; ++pad) put(0, 1);
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}
