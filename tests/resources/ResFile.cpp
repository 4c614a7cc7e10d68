/*
 * Walks a .res file record by record: ReadRecord decodes the header, copies the data and returns
 * where the next record starts. ByteView stops reads past the end by throwing.
 */
#include "ResFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "ByteView.h"

namespace winres {

namespace {

ResourceKey ReadKey(const ByteView& bytes, std::size_t& offset) {
  // 0xFFFF marks a number in the next 16 bits; otherwise these two bytes are already the first
  // character of a name.
  if (bytes.U16(offset) == 0xFFFF) {
    ResourceKey key = ResourceKey::Number(bytes.U16(offset + 2));
    offset += 4;
    return key;
  }
  return ResourceKey::Named(bytes.Utf16ZeroTerminated(offset));
}

// Reads the record at offset and returns the offset of the next one.
std::size_t ReadRecord(const ByteView& bytes, std::size_t offset, Resource& resource) {
  const std::uint32_t dataSize = bytes.U32(offset);
  const std::uint32_t headerSize = bytes.U32(offset + 4);
  std::size_t cursor = offset + 8;
  resource.type = ReadKey(bytes, cursor);
  resource.name = ReadKey(bytes, cursor);
  // Names vary in length, so the fixed fields start at the next multiple of 4.
  cursor = AlignTo4(cursor);
  // DataVersion (4 bytes) and MemoryFlags (2) come before the language.
  resource.language = bytes.U16(cursor + 6);
  // The fixed fields take 16 bytes. With two numeric keys the cursor is 16 bytes into the record,
  // so the header size has to be 32.
  if (cursor + 16 != offset + headerSize) {
    throw std::runtime_error("resource header at " + std::to_string(offset) +
                             " does not end where its HeaderSize says");
  }
  const auto data = bytes.Slice(offset + headerSize, dataSize).Bytes();
  // Copied, because the file's bytes are released when ReadResFile returns.
  resource.data.assign(data.begin(), data.end());
  return AlignTo4(offset + headerSize + dataSize);
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<Resource> ReadResFile(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> content = ReadWholeFile(path);
  const ByteView bytes(content);
  std::vector<Resource> resources;
  // The last record may lack its padding, which puts the offset past the end and still ends the
  // loop.
  for (std::size_t offset = 0; offset < bytes.Size();) {
    Resource resource;
    offset = ReadRecord(bytes, offset, resource);
    if (resource.type != ResourceKey::Number(0)) resources.push_back(std::move(resource));
  }
  return resources;
}

const Resource* FindResource(const std::vector<Resource>& resources, const ResourceKey& type,
                             const ResourceKey& name) {
  for (const Resource& resource : resources) {
    // The language is not compared. The pointer is valid only while the vector is unchanged.
    if (resource.type == type && resource.name == name) return &resource;
  }
  return nullptr;
}

}  // namespace winres
