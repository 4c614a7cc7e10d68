#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace winres {

// A resource type or name: a 16-bit number, or a string when name is not empty.
struct ResourceKey {
  std::uint16_t id = 0;
  std::string name;

  static ResourceKey Number(std::uint16_t number) { return {number, {}}; }
  static ResourceKey Named(std::string text) { return {0, std::move(text)}; }
  bool operator==(const ResourceKey&) const = default;
};

inline constexpr std::uint16_t kRtIcon = 3;
inline constexpr std::uint16_t kRtGroupIcon = 14;
inline constexpr std::uint16_t kRtVersion = 16;

struct Resource {
  ResourceKey type;
  ResourceKey name;
  std::uint16_t language = 0;
  std::vector<std::uint8_t> data;
};

// Reads a compiled resource file (.res): a sequence of RESOURCEHEADER + data
// records, each on a 32-bit boundary. The empty record that opens the file is
// left out. Throws std::runtime_error or std::out_of_range on a broken file.
std::vector<Resource> ReadResFile(const std::filesystem::path& path);

// The first resource with this type and name, or nullptr.
const Resource* FindResource(const std::vector<Resource>& resources, const ResourceKey& type,
                             const ResourceKey& name);

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

}  // namespace winres
