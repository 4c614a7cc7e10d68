#pragma once

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "safe_output/FileSystem.h"
#include "safe_output/OutputError.h"

// A single-byte text file written through one buffer of its own. Bytes reach the
// file exactly as given: binary mode, no byte-order mark, no line-feed translation,
// so a lone carriage return ends a line on every platform. Failures come back as
// facts that name the file by its description. The file system is
// called once per buffer's worth of text, never per write.
class TextFile {
 public:
  // description names the file in error texts, e.g. "the output file 'image.c'".
  explicit TextFile(std::string description, FileSystem& files = SystemFileSystem());
  // Discards an open file the way Discard does.
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Creates the file at path, emptying one that exists there. A device or a pipe is
  // opened as it is; a pipe that no program reads from fails at once.
  [[nodiscard]] std::optional<OutputError> Create(const std::filesystem::path& path);
  // Creates the file only when nothing exists at path yet, in one step, so that two
  // writers can never end up sharing a file.
  [[nodiscard]] std::optional<OutputError> CreateNew(const std::filesystem::path& path);
  // Writes to a file that is already open, such as standard output (in binary mode
  // where the platform has a text mode). The handle is not ours: Close writes out the
  // buffer but leaves it open, Discard leaves it alone.
  void Attach(FileSystem::Handle handle);

  // Appends text. It is buffered: a failure to write it may only show on a later
  // call, and every call after a failure reports that first failure.
  [[nodiscard]] std::optional<OutputError> Write(std::string_view text) {
    if (capacity_ != 0 && text.size() <= capacity_ - used_) {
      std::memcpy(buffer_.get() + used_, text.data(), text.size());
      used_ += text.size();
      return std::nullopt;
    }
    return WriteBeyondBuffer(text);
  }

  // Writes out the buffer and forces the text to the disk; the file stays open.
  // Reports the first failure since the file was opened.
  [[nodiscard]] std::optional<OutputError> Sync();

  // Writes out the buffer and closes the file; the text is complete only when this
  // succeeds. Reports the first failure since the file was opened.
  [[nodiscard]] std::optional<OutputError> Close();
  // Closes the file without writing out what is still buffered.
  void Discard();

 private:
  [[nodiscard]] std::optional<OutputError> Open(const std::filesystem::path& path,
                                                FileSystem::CreateMode mode);
  std::optional<OutputError> WriteBeyondBuffer(std::string_view text);
  std::optional<OutputError> WriteOut(std::string_view bytes);
  std::optional<OutputError> Flush();
  OutputError Unopened() const;
  bool IsOpen() const { return handle_ != FileSystem::kNoHandle; }

  std::string description_;
  FileSystem* files_;
  FileSystem::Handle handle_ = FileSystem::kNoHandle;
  bool ownsHandle_ = false;         // false for an attached handle
  std::unique_ptr<char[]> buffer_;  // allocated at the first write, so empty files cost none
  std::size_t capacity_ = 0;        // 0 without a buffer, and after a failure
  std::size_t used_ = 0;
  std::optional<OutputError> error_;
};
