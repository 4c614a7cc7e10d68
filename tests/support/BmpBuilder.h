#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ColorRef.h"

// Writes small BMP files for tests, field by field, so that each case can
// bend exactly one value.
struct BmpBuilder {
  std::uint32_t headerSize = 40;  // 12 writes the OS/2 core header
  std::int32_t width = 1;
  std::int32_t height = 1;
  std::uint16_t planes = 1;
  std::uint16_t bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  // Written inside headers of 52 bytes and more, else right after the header.
  std::vector<std::uint32_t> masks{};
  // Written blue, green, red, and a zero byte unless the header is the core one.
  std::vector<COLORREF> palette{};
  std::vector<std::uint8_t> pixels{};
  std::optional<std::uint32_t> pixelOffset{};  // default: right after the palette
  char signature[2] = {'B', 'M'};

  std::vector<std::uint8_t> Build() const;
};

// The first count bytes of file.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> file, std::size_t count);

// Writes a plain 24-bit bottom-up BMP file whose pixel (x, y) is colour(x, y).
void WriteBmp24(const std::filesystem::path& path, int width, int height,
                const std::function<COLORREF(int, int)>& colour);
