#include "TextFile.h"

#include <cerrno>
#include <utility>

namespace {

constexpr std::size_t kBufferSize = std::size_t{64} * 1024;

// The C library need not set errno on every failure; without it the cause is unknown.
int LastErrno() { return errno != 0 ? errno : EIO; }

}  // namespace

TextFile::TextFile(std::string description) : description_(std::move(description)) {}

TextFile::~TextFile() { Discard(); }

std::optional<RunTimeError> TextFile::Create(const std::string& path) { return Open(path, "wb"); }

std::optional<RunTimeError> TextFile::CreateNew(const std::string& path) {
  return Open(path, "wbx");
}

std::optional<RunTimeError> TextFile::Open(const std::string& path, const char* mode) {
  Discard();
  errno = 0;
  file_ = std::fopen(path.c_str(), mode);
  if (file_ == nullptr) {
    return RunTimeErrorFromErrno(LastErrno(), "cannot create " + description_);
  }
  ownsFile_ = true;
  // The buffer is our own, so the C library's would only copy everything twice.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  return std::nullopt;
}

void TextFile::Attach(std::FILE* stream) {
  Discard();
  file_ = stream;
  ownsFile_ = false;
}

std::optional<RunTimeError> TextFile::WriteBeyondBuffer(std::string_view text) {
  if (file_ == nullptr) {
    return MakeRunTimeError(RunTimeErrorNumber::kBadFileNameOrNumber,
                            "cannot write " + description_ + ", not open");
  }
  if (!buffer_) {
    buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    capacity_ = kBufferSize;
  }
  if (auto error = Flush()) {
    return error;
  }
  if (text.size() > capacity_) {
    return WriteOut(text);
  }
  return Write(text);
}

std::optional<RunTimeError> TextFile::Flush() {
  if (error_) {
    return error_;
  }
  const std::size_t used = std::exchange(used_, 0);
  return WriteOut(std::string_view(buffer_.get(), used));
}

std::optional<RunTimeError> TextFile::WriteOut(std::string_view bytes) {
  if (error_) {
    return error_;
  }
  errno = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    error_ = RunTimeErrorFromErrno(LastErrno(), "cannot write " + description_);
    capacity_ = 0;  // sends every later write to the slow path, which reports error_
  }
  return error_;
}

std::optional<RunTimeError> TextFile::Close() {
  if (file_ == nullptr) {
    return std::nullopt;
  }
  std::optional<RunTimeError> error = buffer_ ? Flush() : error_;
  errno = 0;
  if (!ownsFile_) {
    // A stream that buffers on its own may only fail once that buffer goes out.
    if (std::fflush(file_) != 0 && !error) {
      error = RunTimeErrorFromErrno(LastErrno(), "cannot write " + description_);
    }
  } else if (std::fclose(std::exchange(file_, nullptr)) != 0 && !error) {
    error = RunTimeErrorFromErrno(LastErrno(), "cannot close " + description_);
  }
  Discard();
  return error;
}

void TextFile::Discard() {
  if (file_ != nullptr && ownsFile_) {
    std::fclose(file_);
  }
  file_ = nullptr;
  buffer_.reset();
  capacity_ = 0;
  used_ = 0;
  error_.reset();
}
