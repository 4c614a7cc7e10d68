#include "safe_output/StagedTextFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <system_error>
#include <utility>

#include "common/HexDigits.h"

namespace fs = std::filesystem;

namespace {

// A clash of random names is next to impossible; a few more tries cover it anyway.
constexpr int kStagingAttempts = 8;

// A hidden name that marks an unfinished output, should the program die before cleaning
// up; it names no program, as every program that writes text stages it alike.
std::string RandomStagingName() {
  std::random_device device;
  const std::uint64_t bits = (std::uint64_t{device()} << 32) ^ device();
  std::string name = ".staged-";
  for (int shift = 60; shift >= 0; shift -= 4) {
    name += kHexDigits[(bits >> shift) & 0xFu];
  }
  name += ".tmp";
  return name;
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

StagedTextFile::StagedTextFile(std::string description, FileSystem& files)
    : description_(std::move(description)), files_(files), file_(description_, files) {}

StagedTextFile::~StagedTextFile() { Abandon(); }

OutputError StagedTextFile::Failed(OutputStep step, std::error_code code) const {
  return OutputError{step, description_, code};
}

std::optional<OutputError> StagedTextFile::Open(const fs::path& targetPath) {
  Abandon();
  target_ = targetPath;
  targetPermissions_.reset();
  std::error_code error;
  const fs::file_status status = fs::status(target_, error);
  // Windows would refuse to open a folder for writing as "access denied", which
  // wrongly suggests that permissions could help.
  if (fs::is_directory(status)) {
    return Failed(OutputStep::kCreate, std::make_error_code(std::errc::is_a_directory));
  }
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return file_.Create(targetPath);
  }
  if (fs::is_regular_file(status)) {
    if (auto failure = CheckTargetWritable()) {
      return failure;
    }
    // Through a symbolic link the file it points to is replaced, the link stays.
    if (fs::is_symlink(fs::symlink_status(target_, error))) {
      fs::path resolved = fs::canonical(target_, error);
      if (!error) {
        target_ = std::move(resolved);
      }
    }
    targetPermissions_ = status.permissions();
  }
  return OpenStagingFile();
}

std::optional<OutputError> StagedTextFile::CheckTargetWritable() const {
#ifdef _WIN32
  // Windows' read-only attribute binds every user, administrators too; asked here, so
  // that the answer does not hang on who runs the program (Wine as root ignores it).
  std::error_code ignored;
  if ((fs::status(target_, ignored).permissions() & fs::perms::owner_write) == fs::perms::none) {
    return Failed(OutputStep::kReplace, std::make_error_code(std::errc::permission_denied));
  }
#endif
  // Opening for update writes nothing, creates nothing and keeps the contents, yet
  // fails like creating would for a read-only or locked file.
  errno = 0;
#ifdef _WIN32
  std::FILE* probe = _wfopen(target_.c_str(), L"r+b");  // no detour through the code page
#else
  std::FILE* probe = std::fopen(target_.c_str(), "r+b");
#endif
  if (probe == nullptr) {
    return Failed(OutputStep::kReplace, std::error_code(errno, std::generic_category()));
  }
  std::fclose(probe);
  return std::nullopt;
}

std::optional<OutputError> StagedTextFile::OpenStagingFile() {
  const fs::path folder = target_.parent_path();
  std::optional<OutputError> failure;
  for (int attempt = 0; attempt < kStagingAttempts; ++attempt) {
    const fs::path candidate = folder / RandomStagingName();
    stagingWatched_.Watch(candidate);
    failure = file_.CreateNew(candidate);
    if (!failure) {
      staging_ = candidate;
      return std::nullopt;
    }
    stagingWatched_.Forget();
    if (!Exists(candidate)) {
      break;  // the name was free, so the folder itself is the trouble
    }
  }
  return failure;
}

std::optional<OutputError> StagedTextFile::Finish() {
  if (finished_) {
    return std::nullopt;
  }
  std::optional<OutputError> failure;
  if (staging_.empty()) {
    failure = file_.Close();  // a device or a pipe: there is no disk to force it to
  } else {
    // Some file systems write a new file's data only well after its rename; a power
    // loss in between would leave the target empty.
    failure = file_.Sync();
    if (!failure) {
      failure = file_.Close();
    }
    if (!failure) {
      failure = GiveTargetPermissions();
    }
  }
  if (failure) {
    Abandon();
    return failure;
  }
  finished_ = true;
  return std::nullopt;
}

std::optional<OutputError> StagedTextFile::GiveTargetPermissions() {
  if (!targetPermissions_) {
    return std::nullopt;
  }
  // The new file mostly has them already, made under the same umask, and some file
  // systems (FAT, say) refuse most changes; only a real difference needs the call.
  std::error_code ignored;
  if (fs::status(staging_, ignored).permissions() == *targetPermissions_) {
    return std::nullopt;
  }
  // A replacement that quietly lost them could, say, make a private file readable
  // to all, so a refusal fails the run.
  if (const std::error_code error = files_.SetPermissions(staging_, *targetPermissions_)) {
    return Failed(OutputStep::kReplace, error);
  }
  return std::nullopt;
}

std::optional<OutputError> StagedTextFile::Commit() {
  if (auto failure = Finish()) {
    return failure;
  }
  if (staging_.empty()) {
    return std::nullopt;
  }
  if (const std::error_code error = files_.Rename(staging_, target_)) {
    Abandon();
    return Failed(OutputStep::kReplace, error);
  }
  staging_.clear();
  stagingWatched_.Forget();
  // The rename itself lives in the folder, whose entries are flushed on their own.
  files_.SyncFolder(target_.parent_path());
  return std::nullopt;
}

void StagedTextFile::Abandon() {
  file_.Discard();
  finished_ = false;
  if (!staging_.empty()) {
    files_.Remove(staging_);
    staging_.clear();
  }
  stagingWatched_.Forget();
}

std::optional<OutputError> ReplaceFileText(const fs::path& path, const std::string& description,
                                           std::string_view text, FileSystem& files) {
  StagedTextFile file(description, files);
  if (auto error = file.Open(path)) {
    return error;
  }
  if (auto error = file.Write(text)) {
    return error;
  }
  return file.Commit();
}
