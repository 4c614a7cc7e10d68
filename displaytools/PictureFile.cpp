#include "PictureFile.h"

#include <cstdint>
#include <limits>

#include "PngFile.h"

namespace {

// BITMAPFILEHEADER and BITMAPINFOHEADER, which BMP readers everywhere take.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 24;
// 96 dots an inch, a screen's; a viewer may show the picture at that size.
constexpr std::int32_t kPixelsPerMetre = 3780;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// What follows the last "." of the name's last part, in lower case: "" for "notes".
std::string Extension(std::string_view fileName) {
  const std::size_t slash = fileName.find_last_of("/\\");
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string extension(fileName.substr(dot + 1));
  for (char& c : extension) c = Lower(c);
  return extension;
}

void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int at = 0; at < size; ++at) bytes.push_back(static_cast<char>((value >> (8 * at)) & 0xFFu));
}

void PutBmpHeaders(std::string& bytes, const PictureArea& picture, std::uint32_t pixelBytes) {
  bytes.append("BM");
  PutLittleEndian(bytes, kFileHeaderSize + kInfoHeaderSize + pixelBytes, 4);
  PutLittleEndian(bytes, 0, 4);  // reserved
  PutLittleEndian(bytes, kFileHeaderSize + kInfoHeaderSize, 4);
  PutLittleEndian(bytes, kInfoHeaderSize, 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(picture.Width()), 4);
  // A positive height: the bottom row comes first.
  PutLittleEndian(bytes, static_cast<std::uint32_t>(picture.Height()), 4);
  PutLittleEndian(bytes, 1, 2);  // planes
  PutLittleEndian(bytes, kBitsPerPixel, 2);
  PutLittleEndian(bytes, 0, 4);  // BI_RGB: uncompressed
  PutLittleEndian(bytes, pixelBytes, 4);
  PutLittleEndian(bytes, kPixelsPerMetre, 4);
  PutLittleEndian(bytes, kPixelsPerMetre, 4);
  PutLittleEndian(bytes, 0, 4);  // colours used: none, no palette
  PutLittleEndian(bytes, 0, 4);  // important colours: all
}

}  // namespace

std::optional<PictureKind> PictureKindOf(std::string_view fileName) {
  const std::string extension = Extension(fileName);
  if (extension == "png") return PictureKind::kPng;
  if (extension == "bmp") return PictureKind::kBmp;
  if (extension == "ppm") return PictureKind::kPpm;
  return std::nullopt;
}

std::optional<std::string> EncodePicture(const PictureArea& picture, PictureKind kind) {
  switch (kind) {
    case PictureKind::kPng:
      return EncodePng(picture);
    case PictureKind::kBmp:
      return EncodeBmp(picture);
    case PictureKind::kPpm:
      return EncodePpm(picture);
  }
  return std::nullopt;
}

std::optional<std::string> EncodeBmp(const PictureArea& picture) {
  const std::uint64_t width = static_cast<std::uint64_t>(picture.Width());
  const std::uint64_t height = static_cast<std::uint64_t>(picture.Height());
  const std::uint64_t rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint64_t pixelBytes = rowBytes * height;
  // The file's size is a 32-bit field.
  if (picture.Width() < 1 || picture.Height() < 1 ||
      pixelBytes > std::numeric_limits<std::uint32_t>::max() - kFileHeaderSize - kInfoHeaderSize) {
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(kFileHeaderSize + kInfoHeaderSize + pixelBytes);
  PutBmpHeaders(bytes, picture, static_cast<std::uint32_t>(pixelBytes));
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const COLORREF color = picture.ColorAt(x, y);
      bytes.push_back(static_cast<char>(BlueOf(color)));
      bytes.push_back(static_cast<char>(GreenOf(color)));
      bytes.push_back(static_cast<char>(RedOf(color)));
    }
    bytes.append(static_cast<std::size_t>(rowBytes - width * 3), '\0');
  }
  return bytes;
}

std::string EncodePpm(const PictureArea& picture) {
  std::string bytes =
      "P6\n" + std::to_string(picture.Width()) + " " + std::to_string(picture.Height()) + "\n255\n";
  bytes.reserve(bytes.size() + static_cast<std::size_t>(picture.Width()) *
                                   static_cast<std::size_t>(picture.Height()) * 3);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const COLORREF color = picture.ColorAt(x, y);
      bytes.push_back(static_cast<char>(RedOf(color)));
      bytes.push_back(static_cast<char>(GreenOf(color)));
      bytes.push_back(static_cast<char>(BlueOf(color)));
    }
  }
  return bytes;
}
