#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace winres {

// Little-endian reads from a byte range that throw std::out_of_range instead of
// reading past its end, so a malformed file fails the test with a message.
class ByteView {
 public:
  explicit ByteView(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Size() const { return bytes_.size(); }
  std::uint8_t U8(std::size_t offset) const;
  std::uint16_t U16(std::size_t offset) const;
  std::uint32_t U32(std::size_t offset) const;
  ByteView Slice(std::size_t offset, std::size_t length) const;
  std::span<const std::uint8_t> Bytes() const { return bytes_; }

  // Reads UTF-16 code units up to a terminating zero; advances offset past it.
  // Characters outside ASCII become '?', which is enough to compare names.
  std::string Utf16ZeroTerminated(std::size_t& offset) const;

 private:
  void Require(std::size_t offset, std::size_t length) const;

  std::span<const std::uint8_t> bytes_;
};

// Resource files and version blocks align their parts on 32-bit boundaries.
constexpr std::size_t AlignTo4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

}  // namespace winres
