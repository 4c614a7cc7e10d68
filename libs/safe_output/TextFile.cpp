/*
 * Gathers text in one buffer and passes it to the file system when the buffer is full, on Sync and
 * on Close. Create, CreateNew and Attach first discard whatever was open. The inline Write takes
 * the fast path while capacity_ leaves room; a capacity_ of 0 sends it to WriteBeyondBuffer, which
 * covers an unopened file, a missing buffer and an earlier failure.
 */
#include "safe_output/TextFile.h"

#include <utility>

namespace {

constexpr std::size_t kBufferSize = std::size_t{64} * 1024;

}  // namespace

TextFile::TextFile(std::string description, FileSystem& files)
    : description_(std::move(description)), files_(&files) {}

TextFile::~TextFile() { Discard(); }

OutputError TextFile::Unopened() const {
  return OutputError{OutputStep::kWriteUnopened, description_,
                     std::make_error_code(std::errc::bad_file_descriptor)};
}

std::optional<OutputError> TextFile::Create(const std::filesystem::path& path) {
  return Open(path, FileSystem::CreateMode::kReplace);
}

std::optional<OutputError> TextFile::CreateNew(const std::filesystem::path& path) {
  return Open(path, FileSystem::CreateMode::kNew);
}

std::optional<OutputError> TextFile::Open(const std::filesystem::path& path,
                                          FileSystem::CreateMode mode) {
  Discard();
  if (const std::error_code error = files_->Create(path, mode, handle_)) {
    // Keeps IsOpen false after a failed creation, whatever the call left in the handle.
    handle_ = FileSystem::kNoHandle;
    return OutputError{OutputStep::kCreate, description_, error};
  }
  ownsHandle_ = true;
  return std::nullopt;
}

void TextFile::Attach(FileSystem::Handle handle) {
  Discard();
  handle_ = handle;
  ownsHandle_ = false;
}

std::optional<OutputError> TextFile::WriteBeyondBuffer(std::string_view text) {
  if (!IsOpen()) {
    return Unopened();
  }
  if (!buffer_) {
    // Left uninitialised, as every byte is written before it is sent. Spelled out, as
    // the WebAssembly build's standard library lacks make_unique_for_overwrite.
    buffer_ = std::unique_ptr<char[]>(new char[kBufferSize]);
    capacity_ = kBufferSize;
  }
  // Older text must go out first to keep the order. With 65000 bytes held, a text of 1000 does not
  // fit in the remaining 536, so the 65000 are written and the 1000 start the emptied buffer; a
  // text of 70000 skips the buffer altogether.
  if (auto error = Flush()) {
    return error;
  }
  if (text.size() > capacity_) {
    return WriteOut(text);
  }
  return Write(text);
}

std::optional<OutputError> TextFile::Flush() {
  if (error_) {
    return error_;
  }
  // Emptied before the write, so bytes that fail are not sent a second time.
  const std::size_t used = std::exchange(used_, 0);
  return WriteOut(std::string_view(buffer_.get(), used));
}

std::optional<OutputError> TextFile::WriteOut(std::string_view bytes) {
  if (error_) {
    return error_;
  }
  if (bytes.empty()) {
    return std::nullopt;
  }
  if (const std::error_code error = files_->Write(handle_, bytes)) {
    error_ = OutputError{OutputStep::kWrite, description_, error};
    capacity_ = 0;  // sends every later write to the slow path, which reports error_
  }
  return error_;
}

std::optional<OutputError> TextFile::Sync() {
  if (!IsOpen()) {
    return Unopened();
  }
  if (auto error = buffer_ ? Flush() : error_) {
    return error;
  }
  if (const std::error_code error = files_->Sync(handle_)) {
    error_ = OutputError{OutputStep::kWrite, description_, error};
    capacity_ = 0;
  }
  return error_;
}

std::optional<OutputError> TextFile::Close() {
  if (!IsOpen()) {
    return std::nullopt;
  }
  std::optional<OutputError> error = buffer_ ? Flush() : error_;
  if (ownsHandle_) {
    // The handle is cleared as it is passed on, so that the Discard below cannot close it twice. A
    // close failure is reported only when no write failed before it.
    const std::error_code closed = files_->Close(std::exchange(handle_, FileSystem::kNoHandle));
    if (closed && !error) {
      error = OutputError{OutputStep::kClose, description_, closed};
    }
  }
  Discard();
  return error;
}

void TextFile::Discard() {
  if (IsOpen() && ownsHandle_) {
    files_->Close(handle_);
  }
  handle_ = FileSystem::kNoHandle;
  ownsHandle_ = false;
  buffer_.reset();
  capacity_ = 0;
  used_ = 0;
  error_.reset();
}
