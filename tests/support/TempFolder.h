#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <system_error>

#include "common/PathText.h"

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder {
 public:
  TempFolder() : path_(std::filesystem::temp_directory_path() / UniqueName()) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    MakeWritable(path_);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  static std::string UniqueName() {
    std::random_device device;
    return "displaytools-test-" + std::to_string(device()) + "-" + std::to_string(device());
  }

  // A test may have locked a folder; removal needs it open again.
  static void MakeWritable(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
      if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
        MakeWritable(entry.path());
      }
    }
  }

  std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Everything in a folder, by relative path: kind and contents. Equal snapshots mean
// nothing was added, removed or changed, leftover temporary files included.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = PathText(entry.path().lexically_relative(folder).generic_u8string());
    if (entry.is_symlink()) {
      entries[name] = "link to " + PathText(std::filesystem::read_symlink(entry.path()));
    } else if (entry.is_directory()) {
      entries[name] = "folder";
    } else if (entry.is_fifo()) {
      entries[name] = "pipe";  // reading it would wait for a writer
    } else {
      entries[name] = "file: " + ReadFile(entry.path());
    }
  }
  return entries;
}
