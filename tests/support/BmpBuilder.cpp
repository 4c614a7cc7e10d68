/*
 * Assembles BMP files in memory for tests, field by field, and can write a finished picture to
 * disk. Build lays down the file header, info header, colour masks, palette and pixels in that
 * order, then goes back to fill in the size and offset. Header fields are taken as given and not
 * checked against each other, so a test can also describe a malformed file.
 */
#include "BmpBuilder.h"

#include <algorithm>
#include <cstddef>
#include <fstream>

namespace {

// The low byte goes first, so 0x1234 becomes 34 12; bits above the sixteenth are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFFu);
  Put16(out, value >> 16);
}

void PutInfoHeader(const BmpBuilder& bmp, std::vector<std::uint8_t>& out) {
  const std::size_t start = out.size();
  Put32(out, bmp.headerSize);
  // The 12-byte header has 16-bit dimensions and ends after the bit count.
  if (bmp.headerSize == 12) {
    Put16(out, static_cast<std::uint32_t>(bmp.width));
    Put16(out, static_cast<std::uint32_t>(bmp.height));
    Put16(out, bmp.planes);
    Put16(out, bmp.bitCount);
    return;
  }
  Put32(out, static_cast<std::uint32_t>(bmp.width));
  Put32(out, static_cast<std::uint32_t>(bmp.height));
  Put16(out, bmp.planes);
  Put16(out, bmp.bitCount);
  Put32(out, bmp.compression);
  Put32(out, 0);  // image size
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, bmp.colorsUsed);
  Put32(out, 0);  // important colours
  if (bmp.headerSize >= 52) {
    for (const auto mask : bmp.masks) Put32(out, mask);
  }
  // The fields above take 40 bytes without masks. A larger header is padded with zeros, and a
  // smaller one is cut: 16 keeps everything up to the bit count.
  out.resize(start + bmp.headerSize, 0);
}

}  // namespace

std::vector<std::uint8_t> BmpBuilder::Build() const {
  std::vector<std::uint8_t> out;
  out.push_back(static_cast<std::uint8_t>(signature[0]));
  out.push_back(static_cast<std::uint8_t>(signature[1]));
  Put32(out, 0);  // file size, patched below
  Put32(out, 0);  // two reserved words
  Put32(out, 0);  // pixel offset, patched below
  PutInfoHeader(*this, out);
  // Headers of 52 bytes or more already hold the masks, so they are added here only for shorter
  // ones.
  if (headerSize < 52) {
    for (const auto mask : masks) Put32(out, mask);
  }
  // 0x112233 is stored as 11 22 33, followed by a zero byte except under the 12-byte header, whose
  // entries have three bytes.
  for (const auto color : palette) {
    out.push_back(static_cast<std::uint8_t>(color >> 16));
    out.push_back(static_cast<std::uint8_t>(color >> 8));
    out.push_back(static_cast<std::uint8_t>(color));
    if (headerSize != 12) out.push_back(0);
  }
  const auto offset = pixelOffset.value_or(static_cast<std::uint32_t>(out.size()));
  // A larger offset opens a gap of zeros before the pixels. A smaller one is recorded as given,
  // and the pixels still follow the palette.
  if (offset > out.size()) out.resize(offset, 0);
  out.insert(out.end(), pixels.begin(), pixels.end());

  std::vector<std::uint8_t> field;
  Put32(field, static_cast<std::uint32_t>(out.size()));
  Put32(field, 0);
  Put32(field, offset);
  // The 12 bytes cover positions 2 to 13, just behind the signature.
  std::copy(field.begin(), field.end(), out.begin() + 2);
  return out;
}

std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> file, std::size_t count) {
  file.resize(count);
  return file;
}

void WriteBmp24(const std::filesystem::path& path, int width, int height,
                const std::function<COLORREF(int, int)>& colour) {
  BmpBuilder bmp;
  bmp.width = width;
  bmp.height = height;
  // Rows are padded to a multiple of 4 bytes: width 3 needs 9 and takes 12.
  const int stride = (width * 3 + 3) / 4 * 4;
  // The bottom row is stored first, while colour sees y = 0 as the top.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour(x, y);
      bmp.pixels.insert(bmp.pixels.end(), {BlueOf(c), GreenOf(c), RedOf(c)});
    }
    bmp.pixels.resize(bmp.pixels.size() + static_cast<std::size_t>(stride - width * 3), 0);
  }
  const std::vector<std::uint8_t> file = bmp.Build();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}
