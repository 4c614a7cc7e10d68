#include "rgb565/Rgb565Text.h"

#include "rgb565/WriteRgb565Stream.h"

namespace {

// A file system of one open file, whose writes collect in a string; the writer's
// other calls have nothing to do here.
class CollectedText final : public FileSystem {
 public:
  std::string text;

  std::error_code Create(const std::filesystem::path&, CreateMode, Handle&) override {
    return std::make_error_code(std::errc::operation_not_supported);
  }
  std::error_code Write(Handle, std::string_view bytes) override {
    text += bytes;
    return {};
  }
  std::error_code Sync(Handle) override { return {}; }
  std::error_code Close(Handle) override { return {}; }
  std::error_code Rename(const std::filesystem::path&, const std::filesystem::path&) override {
    return std::make_error_code(std::errc::operation_not_supported);
  }
  std::error_code SetPermissions(const std::filesystem::path&, std::filesystem::perms) override {
    return {};
  }
  std::error_code Remove(const std::filesystem::path&) override { return {}; }
  void SyncFolder(const std::filesystem::path&) override {}
};

constexpr FileSystem::Handle kCollected = 0;

}  // namespace

std::string Rgb565Text(const PictureArea& area) {
  CollectedText collected;
  // Writing into a string cannot fail.
  (void)WriteRgb565Stream(kCollected, "text", area, collected);
  return collected.text;
}
