#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "safe_output/FileSystem.h"

// The system's file operations, numbered from 1 as they are asked for; the one
// numbered failAt fails with EIO instead of being carried out (0: none fails). A
// failed close still gives the handle back, as the system's does. Every operation is
// logged, so a test can name the step it made fail and check the order of the steps.
class FaultyFileSystem : public FileSystem {
 public:
  struct Step {
    int number;  // 0 for a folder flush, which cannot fail
    std::string operation;
    std::filesystem::path path;  // the file acted on; for a rename its old name
    std::filesystem::path to;    // for a rename, the new name
  };

  explicit FaultyFileSystem(int failAt = 0) : failAt_(failAt) {}

  // How many operations that can fail were asked for.
  int Count() const { return count_; }
  const std::vector<Step>& Log() const { return log_; }

  std::error_code Create(const std::filesystem::path& path, CreateMode mode,
                         Handle& handle) override {
    if (auto error = Next("create", path)) return error;
    const std::error_code error = system_.Create(path, mode, handle);
    if (!error) paths_[handle] = path;
    return error;
  }

  std::error_code Write(Handle handle, std::string_view bytes) override {
    if (auto error = Next("write", paths_[handle])) return error;
    return system_.Write(handle, bytes);
  }

  std::error_code Sync(Handle handle) override {
    if (auto error = Next("sync", paths_[handle])) return error;
    return system_.Sync(handle);
  }

  std::error_code Close(Handle handle) override {
    const std::error_code injected = Next("close", paths_[handle]);
    const std::error_code error = system_.Close(handle);
    paths_.erase(handle);
    return injected ? injected : error;
  }

  std::error_code Rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override {
    if (auto error = Next("rename", from, to)) return error;
    return system_.Rename(from, to);
  }

  std::error_code SetPermissions(const std::filesystem::path& path,
                                 std::filesystem::perms permissions) override {
    if (auto error = Next("permissions", path)) return error;
    return system_.SetPermissions(path, permissions);
  }

  std::error_code Remove(const std::filesystem::path& path) override {
    if (auto error = Next("remove", path)) return error;
    return system_.Remove(path);
  }

  void SyncFolder(const std::filesystem::path& folder) override {
    log_.push_back({0, "sync folder", folder, {}});
    system_.SyncFolder(folder);
  }

 private:
  std::error_code Next(std::string operation, std::filesystem::path path,
                       std::filesystem::path to = {}) {
    ++count_;
    log_.push_back({count_, std::move(operation), std::move(path), std::move(to)});
    return count_ == failAt_ ? std::make_error_code(std::errc::io_error) : std::error_code();
  }

  FileSystem& system_ = SystemFileSystem();
  int failAt_;
  int count_ = 0;
  std::vector<Step> log_;
  std::map<Handle, std::filesystem::path> paths_;
};
