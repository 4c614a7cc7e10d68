/*
 * The fixed-width reads and Skip all go through ReadBytes, which checks the count before it moves
 * position_, so a failed read can be followed by a shorter one.
 */
#include "ByteReader.h"

#include "LittleEndian.h"

namespace bmp {

std::size_t ByteReader::Remaining() const {
  // The constructor takes any position, even one past the end, where a plain subtraction would
  // wrap to a huge count.
  return position_ < bytes_.size() ? bytes_.size() - position_ : 0;
}

std::optional<std::span<const std::uint8_t>> ByteReader::ReadBytes(std::uint64_t count) {
  if (count > Remaining()) return std::nullopt;
  // Cannot lose bits, as count is at most Remaining(), itself a size_t.
  const auto length = static_cast<std::size_t>(count);
  const auto taken = bytes_.subspan(position_, length);
  position_ += length;
  return taken;
}

bool ByteReader::Skip(std::uint64_t count) { return ReadBytes(count).has_value(); }

std::optional<std::uint8_t> ByteReader::ReadU8() {
  const auto taken = ReadBytes(1);
  if (!taken) return std::nullopt;
  return (*taken)[0];
}

std::optional<std::uint16_t> ByteReader::ReadU16() {
  const auto taken = ReadBytes(2);
  if (!taken) return std::nullopt;
  return static_cast<std::uint16_t>(LoadLittleEndian(*taken));
}

std::optional<std::uint32_t> ByteReader::ReadU32() {
  const auto taken = ReadBytes(4);
  if (!taken) return std::nullopt;
  return LoadLittleEndian(*taken);
}

std::optional<std::int32_t> ByteReader::ReadI32() {
  const auto value = ReadU32();
  if (!value) return std::nullopt;
  // Keeps the bit pattern: 0xFFFFFFFF becomes -1.
  return static_cast<std::int32_t>(*value);
}

}  // namespace bmp
