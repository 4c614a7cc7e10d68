#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace bmp {

// Little-endian reads over a byte span. A read that would run past the end
// answers nothing and leaves the position alone, so a short file is reported
// instead of being padded with invented zeros.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t position = 0)
      : bytes_(bytes), position_(position) {}

  std::size_t Position() const { return position_; }
  std::size_t Remaining() const;

  std::optional<std::uint8_t> ReadU8();
  std::optional<std::uint16_t> ReadU16();
  std::optional<std::uint32_t> ReadU32();
  std::optional<std::int32_t> ReadI32();

  // The next count bytes, consumed; nothing when fewer are left.
  std::optional<std::span<const std::uint8_t>> ReadBytes(std::uint64_t count);
  bool Skip(std::uint64_t count);

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_;
};

}  // namespace bmp
