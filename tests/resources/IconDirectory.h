#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace winres {

// One image as an icon directory describes it. In an RT_GROUP_ICON resource the
// image is found by resource id; in an .ico file by its offset in the file.
struct IconEntry {
  int width = 0;
  int height = 0;
  int colourCount = 0;
  int planes = 0;
  int bitCount = 0;
  std::uint32_t bytes = 0;
  std::uint32_t idOrOffset = 0;
};

// GRPICONDIR: 6-byte header, then 14-byte entries ending in a 16-bit id.
std::vector<IconEntry> ParseGroupIconDirectory(std::span<const std::uint8_t> data);

// ICONDIR of an .ico file: 6-byte header, then 16-byte entries ending in an offset.
std::vector<IconEntry> ParseIcoFileDirectory(std::span<const std::uint8_t> data);

// The BITMAPINFOHEADER that opens an icon image; its height counts the colour
// bitmap and the mask, so it is twice the icon's.
struct IconImageHeader {
  int width = 0;
  int height = 0;
  int bitCount = 0;
};

IconImageHeader ParseIconImageHeader(std::span<const std::uint8_t> image);

}  // namespace winres
