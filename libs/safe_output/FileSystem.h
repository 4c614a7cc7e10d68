#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// Every file operation that changes something on the disk for the text writers, in one
// place, so that a test can stand in for the system and make any single one fail.
// Each reports its failure as an error code; queries that change nothing (a file's
// type, its permissions) are made directly.
class FileSystem {
 public:
  // An open file: a C run-time file descriptor.
  using Handle = int;
  static constexpr Handle kNoHandle = -1;

  enum class CreateMode {
    kNew,      // only when nothing exists at the path yet, in one step
    kReplace,  // emptying a file that exists there; a device or pipe is opened as it is
  };

  virtual ~FileSystem() = default;

  // Opens the file at path for writing, in binary. Never waits: a pipe that no program
  // reads from fails at once (ENXIO) instead of waiting for a reader.
  virtual std::error_code Create(const std::filesystem::path& path, CreateMode mode,
                                 Handle& handle) = 0;
  // Writes all of bytes, or fails.
  virtual std::error_code Write(Handle handle, std::string_view bytes) = 0;
  // Forces what was written to the disk, so that it survives a power loss; where the
  // file system has no such thing, that is no failure.
  virtual std::error_code Sync(Handle handle) = 0;
  // Gives the handle back to the system, also when it reports a failure.
  virtual std::error_code Close(Handle handle) = 0;
  // Puts from in to's place in one step, replacing a file that is there.
  virtual std::error_code Rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) = 0;
  virtual std::error_code SetPermissions(const std::filesystem::path& path,
                                         std::filesystem::perms permissions) = 0;
  // Removing nothing is no failure.
  virtual std::error_code Remove(const std::filesystem::path& path) = 0;
  // Forces the folder's entries to the disk, so that a rename in it survives a power
  // loss. Best effort: where the system has no such thing, or refuses it, nothing
  // happens, and the rename it follows cannot be taken back anyway.
  virtual void SyncFolder(const std::filesystem::path& folder) = 0;
};

// The system's own file operations.
FileSystem& SystemFileSystem();
