#include "InfoHeader.h"

#include <algorithm>
#include <optional>

#include "ByteReader.h"

namespace bmp {
namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;  // OS/2 1.x
constexpr std::uint32_t kInfoHeaderSize = 40;  // the common Windows header
constexpr std::uint32_t kV2HeaderSize = 52;    // adds the red, green and blue masks
constexpr std::uint32_t kV3HeaderSize = 56;    // adds the alpha mask
constexpr std::uint32_t kOs2HeaderSize = 64;   // OS/2 2.x, full length

// Stored compression values. OS/2 2.x gives 3 and 4 other meanings.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitFields = 3;       // OS/2 2.x: Huffman 1D
constexpr std::uint32_t kBiAlphaBitFields = 6;  // Windows CE

// The fields as stored, before any of them is checked.
struct StoredFields {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint16_t planes = 0;
  std::uint16_t bitCount = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t colorsUsed = 0;
  std::array<std::uint32_t, 3> masks{};
};

bool IsKnownHeaderSize(std::uint32_t size) {
  switch (size) {
    case 12:   // OS/2 1.x core header
    case 16:   // OS/2 2.x header cut after the bit count
    case 40:   // Windows 3 and later
    case 52:   // with colour masks
    case 56:   // with colour and alpha masks
    case 64:   // OS/2 2.x
    case 108:  // Windows 95 (V4)
    case 124:  // Windows 98 (V5)
      return true;
    default:
      return false;
  }
}

bool IsOs2Header(std::uint32_t size) { return size == 16 || size == kOs2HeaderSize; }

// The fields arrive in a span that is known to hold the whole header, so the
// reads below cannot fail.
StoredFields ReadCoreFields(ByteReader& fields) {
  StoredFields stored;
  stored.width = *fields.ReadU16();
  stored.height = *fields.ReadU16();
  stored.planes = *fields.ReadU16();
  stored.bitCount = *fields.ReadU16();
  return stored;
}

StoredFields ReadInfoFields(ByteReader& fields, std::uint32_t size) {
  StoredFields stored;
  stored.width = *fields.ReadI32();
  stored.height = *fields.ReadI32();
  stored.planes = *fields.ReadU16();
  stored.bitCount = *fields.ReadU16();
  // A short OS/2 2.x header leaves out the rest, which then counts as zero.
  if (size < kInfoHeaderSize) return stored;
  stored.compression = *fields.ReadU32();
  fields.Skip(4 + 4 + 4);  // image size, horizontal and vertical resolution
  stored.colorsUsed = *fields.ReadU32();
  fields.Skip(4);  // important colours
  if (size >= kV2HeaderSize && !IsOs2Header(size)) {
    for (auto& mask : stored.masks) mask = *fields.ReadU32();
  }
  return stored;
}

bool IsAcceptedBitCount(std::uint16_t bitCount, bool core) {
  switch (bitCount) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 24:
      return true;
    case 16:
    case 32:
      return !core;
    default:
      return false;
  }
}

std::optional<Compression> ToCompression(std::uint32_t stored, std::uint32_t headerSize) {
  switch (stored) {
    case kBiRgb:
      return Compression::kNone;
    case kBiRle8:
      return Compression::kRle8;
    case kBiRle4:
      return Compression::kRle4;
    case kBiBitFields:
    case kBiAlphaBitFields:
      if (IsOs2Header(headerSize)) return std::nullopt;
      return Compression::kBitFields;
    default:  // JPEG, PNG, OS/2 RLE24, CMYK variants
      return std::nullopt;
  }
}

bool FitsBitCount(Compression compression, std::uint16_t bitCount) {
  switch (compression) {
    case Compression::kNone:
      return true;
    case Compression::kRle8:
      return bitCount == 8;
    case Compression::kRle4:
      return bitCount == 4;
    case Compression::kBitFields:
      return bitCount == 16 || bitCount == 32;
  }
  return false;
}

int MasksHeldBy(std::uint32_t headerSize) {
  if (IsOs2Header(headerSize)) return 0;
  if (headerSize >= kV3HeaderSize) return 4;
  if (headerSize >= kV2HeaderSize) return 3;
  return 0;
}

Status CheckGeometry(const StoredFields& stored, InfoHeader& header) {
  if (stored.width <= 0 || stored.height == 0) return ErrorCode::kInvalidBitmap;
  header.width = stored.width;
  header.topDown = stored.height < 0;
  header.height = header.topDown ? -stored.height : stored.height;
  return std::nullopt;
}

Status CheckFormat(const StoredFields& stored, InfoHeader& header) {
  if (stored.planes != 1) return ErrorCode::kInvalidBitmap;
  if (!IsAcceptedBitCount(stored.bitCount, header.coreFormat)) return ErrorCode::kInvalidBitmap;
  const auto compression = ToCompression(stored.compression, header.size);
  if (!compression || !FitsBitCount(*compression, stored.bitCount)) {
    return ErrorCode::kInvalidBitmap;
  }
  header.bitCount = stored.bitCount;
  header.compression = *compression;
  header.colorsUsed = stored.colorsUsed;
  return std::nullopt;
}

void PlaceMasks(const StoredFields& stored, InfoHeader& header) {
  if (header.compression != Compression::kBitFields) return;
  const int needed = stored.compression == kBiAlphaBitFields ? 4 : 3;
  header.masksInHeader = MasksHeldBy(header.size);
  header.masksAfterHeader = std::max(0, needed - header.masksInHeader);
  header.masks = stored.masks;
}

}  // namespace

Status ParseInfoHeader(SourceReader& in, InfoHeader& header) {
  const auto size = in.ReadU32();
  if (!size) return ErrorCode::kStreamRead;
  if (!IsKnownHeaderSize(*size)) return ErrorCode::kInvalidBitmap;
  const auto rest = in.ReadBytes(*size - 4);
  if (!rest) return ErrorCode::kStreamRead;

  header = InfoHeader{};
  header.size = *size;
  header.coreFormat = *size == kCoreHeaderSize;
  ByteReader fields(*rest);
  const StoredFields stored =
      header.coreFormat ? ReadCoreFields(fields) : ReadInfoFields(fields, *size);

  if (const auto error = CheckFormat(stored, header)) return error;
  if (const auto error = CheckGeometry(stored, header)) return error;
  // Run-length data is defined bottom-up only.
  if (IsRunLength(header.compression) && header.topDown) return ErrorCode::kInvalidBitmap;
  PlaceMasks(stored, header);
  return std::nullopt;
}

Status ReadTrailingMasks(SourceReader& in, InfoHeader& header) {
  for (int i = 0; i < header.masksAfterHeader; ++i) {
    const auto mask = in.ReadU32();
    if (!mask) return ErrorCode::kStreamRead;
    const int channel = header.masksInHeader + i;
    if (channel < static_cast<int>(header.masks.size())) {
      header.masks[static_cast<std::size_t>(channel)] = *mask;
    }
  }
  return std::nullopt;
}

}  // namespace bmp
