#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace winres {

// One block of a VS_VERSIONINFO tree: wLength, wValueLength, wType, a UTF-16
// key, a value and child blocks, each part on a 32-bit boundary.
struct VersionNode {
  std::string key;
  bool isText = false;
  std::vector<std::uint8_t> value;  // binary value; empty for text
  std::string text;                 // text value, without its terminating zero
  std::vector<VersionNode> children;

  // The child with this key, or nullptr.
  const VersionNode* Child(const std::string& childKey) const;
};

// Parses the data of an RT_VERSION resource, whose root is "VS_VERSION_INFO".
VersionNode ParseVersionInfo(std::span<const std::uint8_t> data);

// The numbers of VS_FIXEDFILEINFO that the version block sets.
struct FixedFileVersion {
  std::uint32_t signature = 0;
  std::uint16_t file[4] = {};
  std::uint16_t product[4] = {};
};

FixedFileVersion ParseFixedFileInfo(std::span<const std::uint8_t> value);

}  // namespace winres
