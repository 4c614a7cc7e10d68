#include "BmpReader.h"

#include <utility>
#include <vector>

#include "ByteReader.h"
#include "FileHeader.h"
#include "InfoHeader.h"
#include "Palette.h"
#include "PixelMasks.h"
#include "RleDecoder.h"
#include "RowDecoder.h"

namespace bmp {
namespace {

// How stored pixel values become colours: the palette for up to 8 bits a
// pixel, the channel masks above.
struct ColourFormat {
  Palette palette;
  PixelMasks masks;
};

LoadResult Failure(ErrorCode code) { return LoadResult{Bitmap{}, Error{code, {}}}; }

bool IsIndexed(const InfoHeader& header) { return header.bitCount <= 8; }

bool IsTooLarge(const InfoHeader& header) { return header.width * header.height > kMaxPixels; }

// Both headers and any masks after them. The size limit is checked as soon as
// the dimensions are known, before anything is allocated.
Status ReadHeaders(ByteReader& in, FileHeader& fileHeader, InfoHeader& header) {
  if (const auto error = ParseFileHeader(in, fileHeader)) return error;
  if (const auto error = ParseInfoHeader(in, header)) return error;
  if (IsTooLarge(header)) return ErrorCode::kTooLarge;
  return ReadTrailingMasks(in, header);
}

// Reads the colour table, which starts right after the headers, or checks the masks.
Status ReadColourFormat(std::span<const std::uint8_t> file, std::size_t tableStart,
                        const FileHeader& fileHeader, const InfoHeader& header,
                        ColourFormat& format) {
  // Pixel data that begins inside the headers cannot be told apart from them.
  if (fileHeader.pixelOffset < tableStart) return ErrorCode::kInvalidBitmap;
  if (IsIndexed(header)) {
    return ReadPalette(file, tableStart, fileHeader.pixelOffset, header, format.palette);
  }
  const auto masks = MakePixelMasks(header);
  if (!masks) return ErrorCode::kInvalidBitmap;
  format.masks = *masks;
  return std::nullopt;
}

Status DecodePixels(std::span<const std::uint8_t> data, const InfoHeader& header,
                    const ColourFormat& format, std::vector<COLORREF>& pixels) {
  if (IsRunLength(header.compression)) {
    return RleDecoder(data, header, format.palette).Decode(pixels);
  }
  return DecodeRows(data, header, format.palette, format.masks, pixels);
}

}  // namespace

LoadResult DecodeBmp(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return LoadResult{};
  if (static_cast<std::uint64_t>(bytes.size()) > static_cast<std::uint64_t>(kMaxFileBytes)) {
    return Failure(ErrorCode::kTooLarge);
  }

  ByteReader in(bytes);
  FileHeader fileHeader;
  InfoHeader header;
  if (const auto error = ReadHeaders(in, fileHeader, header)) return Failure(*error);
  ColourFormat format;
  if (const auto error = ReadColourFormat(bytes, in.Position(), fileHeader, header, format)) {
    return Failure(*error);
  }
  if (fileHeader.pixelOffset > bytes.size()) return Failure(ErrorCode::kStreamRead);

  std::vector<COLORREF> pixels;
  const auto data = bytes.subspan(fileHeader.pixelOffset);
  if (const auto error = DecodePixels(data, header, format, pixels)) return Failure(*error);
  return LoadResult{
      Bitmap(static_cast<int>(header.width), static_cast<int>(header.height), std::move(pixels)),
      std::nullopt};
}

}  // namespace bmp
