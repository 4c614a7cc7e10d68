/*
 * Checks each read against the range before touching it, and builds wider values from single
 * bytes, so the host's byte order and alignment do not matter.
 */
#include "ByteView.h"

#include <stdexcept>

namespace winres {

void ByteView::Require(std::size_t offset, std::size_t length) const {
  // Subtracting after the offset is known to be in range cannot wrap, whereas offset + length
  // could.
  if (offset > bytes_.size() || length > bytes_.size() - offset) {
    throw std::out_of_range("read of " + std::to_string(length) + " bytes at " +
                            std::to_string(offset) + " past the end (" +
                            std::to_string(bytes_.size()) + " bytes)");
  }
}

std::uint8_t ByteView::U8(std::size_t offset) const {
  Require(offset, 1);
  return bytes_[offset];
}

std::uint16_t ByteView::U16(std::size_t offset) const {
  Require(offset, 2);
  return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

std::uint32_t ByteView::U32(std::size_t offset) const {
  return static_cast<std::uint32_t>(U16(offset)) | static_cast<std::uint32_t>(U16(offset + 2))
                                                       << 16;
}

ByteView ByteView::Slice(std::size_t offset, std::size_t length) const {
  Require(offset, length);
  return ByteView(bytes_.subspan(offset, length));
}

std::string ByteView::Utf16ZeroTerminated(std::size_t& offset) const {
  std::string text;
  for (std::uint16_t unit = U16(offset); unit != 0; unit = U16(offset)) {
    // Works per code unit, so a surrogate pair becomes two question marks.
    text += unit < 0x80 ? static_cast<char>(unit) : '?';
    offset += 2;
  }
  // Steps over the zero, so the caller's offset is at the next field.
  offset += 2;
  return text;
}

}  // namespace winres
