/*
 * Turns the bytes of a version resource into a tree of nodes and takes the version numbers out of
 * the fixed binary block. ParseVersionInfo starts ParseNode at offset 0; it calls itself for each
 * child and reports through next where that block ended, so that the caller can go on to the next
 * one.
 */
#include "VersionInfo.h"

#include <stdexcept>

#include "ByteView.h"

namespace winres {

namespace {

VersionNode ParseNode(const ByteView& bytes, std::size_t offset, std::size_t& next) {
  const std::uint16_t length = bytes.U16(offset);
  const std::uint16_t valueLength = bytes.U16(offset + 2);
  // Three 16-bit fields make 6 bytes. The check also keeps next beyond offset, so the loop over
  // the children moves forward.
  if (length < 6) throw std::runtime_error("version block shorter than its own header");
  const ByteView block = bytes.Slice(offset, length);

  VersionNode node;
  node.isText = block.U16(4) == 1;
  std::size_t cursor = 6;
  node.key = block.Utf16ZeroTerminated(cursor);
  cursor = AlignTo4(cursor);
  if (node.isText) {
    // Compilers disagree on whether a text's wValueLength counts bytes or
    // characters, so the text runs to its terminating zero.
    if (valueLength > 0) node.text = block.Utf16ZeroTerminated(cursor);
  } else {
    const auto value = block.Slice(cursor, valueLength).Bytes();
    node.value.assign(value.begin(), value.end());
    cursor += valueLength;
  }
  cursor = AlignTo4(cursor);
  // Offsets count from the start of this block, since the children get block and not bytes.
  while (cursor < block.Size()) {
    std::size_t afterChild = 0;
    node.children.push_back(ParseNode(block, cursor, afterChild));
    cursor = AlignTo4(afterChild);
  }
  next = offset + length;
  return node;
}

}  // namespace

const VersionNode* VersionNode::Child(const std::string& childKey) const {
  for (const VersionNode& child : children) {
    if (child.key == childKey) return &child;
  }
  return nullptr;
}

VersionNode ParseVersionInfo(std::span<const std::uint8_t> data) {
  std::size_t end = 0;
  return ParseNode(ByteView(data), 0, end);
}

FixedFileVersion ParseFixedFileInfo(std::span<const std::uint8_t> value) {
  const ByteView bytes(value);
  auto split = [&](std::size_t at, std::uint16_t(&parts)[4]) {
    parts[0] = bytes.U16(at + 2);  // high word of the "MS" double word
    parts[1] = bytes.U16(at);
    parts[2] = bytes.U16(at + 6);
    parts[3] = bytes.U16(at + 4);
  };
  FixedFileVersion version;
  version.signature = bytes.U32(0);
  split(8, version.file);
  split(16, version.product);
  return version;
}

}  // namespace winres
