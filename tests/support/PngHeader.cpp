/*
 * Assembles a PNG signature and three chunks, IHDR, an empty IDAT and IEND, each framed by its
 * length and checksum.
 */
#include "PngHeader.h"

namespace {

// The CRC-32 that PNG puts after every chunk.
quint32 PngCrc(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<quint8>(byte);
    // 0u minus the low bit is all ones or zero, so the polynomial is mixed in only when a 1 is
    // shifted out.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray BigEndian(quint32 value) {
  QByteArray bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (24 - 8 * i));
  return bytes;
}

QByteArray PngChunk(const QByteArray& type, const QByteArray& data) {
  // The length counts the data alone, 13 for IHDR, but the checksum covers the type as well.
  return BigEndian(static_cast<quint32>(data.size())) + type + data +
         BigEndian(PngCrc(type + data));
}

}  // namespace

QByteArray PngHeaderOnly(quint32 width, quint32 height) {
  // 8 bits a channel, RGB, no interlace.
  const QByteArray header = BigEndian(width) + BigEndian(height) + QByteArray("\x08\x02\0\0\0", 5);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", {}) +
         PngChunk("IEND", {});
}
