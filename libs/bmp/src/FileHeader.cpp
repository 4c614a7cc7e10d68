#include "FileHeader.h"

#include "ByteReader.h"

namespace bmp {

Status ParseFileHeader(SourceReader& in, FileHeader& header) {
  // The whole header is taken first so that any short file is a read error,
  // whatever its first bytes are.
  const auto bytes = in.ReadBytes(kFileHeaderSize);
  if (!bytes) return ErrorCode::kStreamRead;

  ByteReader fields(*bytes);
  const auto b = fields.ReadU8();
  const auto m = fields.ReadU8();
  if (*b != 'B' || *m != 'M') return ErrorCode::kInvalidBitmap;
  fields.Skip(4 + 2 + 2);  // declared file size, two reserved words
  header.pixelOffset = *fields.ReadU32();
  return std::nullopt;
}

}  // namespace bmp
