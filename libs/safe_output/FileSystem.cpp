#include "safe_output/FileSystem.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// The C library need not set errno on every failure; without it the cause is unknown.
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

#ifdef _WIN32

std::error_code OpenFile(const fs::path& path, FileSystem::CreateMode mode, int& handle) {
  const int exclusive = mode == FileSystem::CreateMode::kNew ? _O_EXCL : _O_TRUNC;
  errno = 0;
  // The wide call: the 8-bit one would pass the name through the system code page.
  handle = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT | exclusive,
                  _S_IREAD | _S_IWRITE);
  return handle == -1 ? LastError() : std::error_code();
}

std::error_code WriteSome(int handle, std::string_view bytes, std::size_t& written) {
  // _write takes an unsigned int count.
  const auto count = static_cast<unsigned int>(std::min<std::size_t>(bytes.size(), 1u << 30));
  errno = 0;
  const int result = _write(handle, bytes.data(), count);
  if (result < 0) return LastError();
  written = static_cast<std::size_t>(result);
  return {};
}

// _commit is the C run time's FlushFileBuffers on the handle's _get_osfhandle.
std::error_code SyncFile(int handle) {
  errno = 0;
  return _commit(handle) == 0 ? std::error_code() : LastError();
}

int CloseFile(int handle) { return _close(handle); }

// NTFS keeps its folder entries in its own journal, and a folder cannot be flushed
// through the C run time.
void SyncFolderEntries(const fs::path&) {}

#else

std::error_code OpenFile(const fs::path& path, FileSystem::CreateMode mode, int& handle) {
  const int exclusive = mode == FileSystem::CreateMode::kNew ? O_EXCL : O_TRUNC;
  // Without O_NONBLOCK, opening a pipe for writing waits until some program opens it for
  // reading, possibly forever; with it, the open fails at once with ENXIO instead.
  errno = 0;
  handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | exclusive,
                  0666);
  if (handle == -1) return LastError();
  // Only the open must not wait: writes wait for a slow reader as they always did, where
  // a non-blocking write would fail with EAGAIN as soon as the pipe is full.
  const int flags = ::fcntl(handle, F_GETFL);
  if (flags == -1 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    const std::error_code error = LastError();
    ::close(std::exchange(handle, FileSystem::kNoHandle));
    return error;
  }
  return {};
}

std::error_code WriteSome(int handle, std::string_view bytes, std::size_t& written) {
  ssize_t result = 0;
  do {
    errno = 0;
    result = ::write(handle, bytes.data(), bytes.size());
  } while (result < 0 && errno == EINTR);
  if (result < 0) return LastError();
  written = static_cast<std::size_t>(result);
  return {};
}

std::error_code SyncFile(int handle) {
  int result = 0;
  do {
    errno = 0;
    // The data and the size needed to read it back; times of access and change may lag.
#if defined(_POSIX_SYNCHRONIZED_IO) && _POSIX_SYNCHRONIZED_IO > 0
    result = ::fdatasync(handle);
#else
    result = ::fsync(handle);
#endif
  } while (result == -1 && errno == EINTR);
  // EINVAL: the file lives where there is nothing to force it to (the same answer a
  // device gives), which is no failure of the write.
  return result == 0 || errno == EINVAL ? std::error_code() : LastError();
}

int CloseFile(int handle) {
  // The descriptor is gone even when close is interrupted, so that is no failure.
  return ::close(handle) == -1 && errno != EINTR ? -1 : 0;
}

void SyncFolderEntries(const fs::path& folder) {
  const int handle =
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle == -1) return;
  while (::fsync(handle) == -1 && errno == EINTR) {
  }
  ::close(handle);
}

#endif

class SystemFiles final : public FileSystem {
 public:
  std::error_code Create(const fs::path& path, CreateMode mode, Handle& handle) override {
    return OpenFile(path, mode, handle);
  }

  std::error_code Write(Handle handle, std::string_view bytes) override {
    while (!bytes.empty()) {
      std::size_t written = 0;
      if (const std::error_code error = WriteSome(handle, bytes, written)) return error;
      // A file that takes nothing would otherwise be offered the same bytes forever.
      if (written == 0) return std::make_error_code(std::errc::io_error);
      bytes.remove_prefix(written);
    }
    return {};
  }

  std::error_code Sync(Handle handle) override { return SyncFile(handle); }

  std::error_code Close(Handle handle) override {
    errno = 0;
    return CloseFile(handle) == 0 ? std::error_code() : LastError();
  }

  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    std::error_code error;
    fs::rename(from, to, error);
    return error;
  }

  std::error_code SetPermissions(const fs::path& path, fs::perms permissions) override {
    std::error_code error;
    fs::permissions(path, permissions, fs::perm_options::replace, error);
    return error;
  }

  std::error_code Remove(const fs::path& path) override {
    std::error_code error;
    fs::remove(path, error);
    return error;
  }

  void SyncFolder(const fs::path& folder) override { SyncFolderEntries(folder); }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static SystemFiles files;
  return files;
}
