#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "safe_output/EndingSignals.h"
#include "safe_output/FileSystem.h"
#include "safe_output/OutputError.h"
#include "safe_output/TextFile.h"

// A text file that takes the place of its target only once it is complete, so that a
// failed run leaves an earlier file at the target as it was. The text goes to a new
// file with a unique name in the target's folder, which Commit moves over the target.
// A target that exists but is no regular file (a device such as /dev/null, a FIFO)
// is written in place instead: renaming over it would replace the device itself. A
// FIFO that no program reads from fails at once rather than waiting for a reader, and
// a folder is refused. A signal that ends the program removes the staged file.
class StagedTextFile {
 public:
  // description names the target in error texts, e.g. "the output file 'image.c'".
  explicit StagedTextFile(std::string description, FileSystem& files = SystemFileSystem());
  // Removes the staged file unless it was committed.
  ~StagedTextFile();
  StagedTextFile(const StagedTextFile&) = delete;
  StagedTextFile& operator=(const StagedTextFile&) = delete;

  // Fails when the target could not be created or an existing one may not be
  // written, e.g. a read-only file; nothing at the target changes.
  [[nodiscard]] std::optional<OutputError> Open(const std::filesystem::path& targetPath);
  [[nodiscard]] std::optional<OutputError> Write(std::string_view text) {
    return file_.Write(text);
  }
  // Completes the text where it is staged: writes out the buffer, forces the text to
  // the disk, closes the file and gives it the permissions of the file it replaces
  // (failing when they cannot be given). The target is still as it was. On failure
  // the staged file is gone.
  [[nodiscard]] std::optional<OutputError> Finish();
  // Finishes the file if need be and puts it in the target's place, then forces the
  // folder's entry to the disk, so that the new text survives a power loss. On failure
  // the target is left as it was and the staged file is gone.
  [[nodiscard]] std::optional<OutputError> Commit();

 private:
  [[nodiscard]] std::optional<OutputError> CheckTargetWritable() const;
  [[nodiscard]] std::optional<OutputError> OpenStagingFile();
  [[nodiscard]] std::optional<OutputError> GiveTargetPermissions();
  OutputError Failed(OutputStep step, std::error_code code) const;
  void Abandon();

  std::string description_;
  FileSystem& files_;
  TextFile file_;
  std::filesystem::path target_;
  std::filesystem::path staging_;  // empty while nothing is staged, e.g. written in place
  StagedName stagingWatched_;
  std::optional<std::filesystem::perms> targetPermissions_;
  bool finished_ = false;
};

// Replaces the file at path with text the way StagedTextFile writes, so that a failure
// leaves an earlier file there as it was. description names the file in error texts.
[[nodiscard]] std::optional<OutputError> ReplaceFileText(const std::filesystem::path& path,
                                                         const std::string& description,
                                                         std::string_view text,
                                                         FileSystem& files = SystemFileSystem());
