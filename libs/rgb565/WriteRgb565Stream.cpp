#include "rgb565/WriteRgb565Stream.h"

#include "common/PathText.h"
#include "common/Quoted.h"
#include "rgb565/EncodeRgb565.h"
#include "safe_output/StagedTextFile.h"
#include "safe_output/TextFile.h"

namespace {

std::optional<OutputError> CheckOutputPath(const std::filesystem::path& outputPath) {
  // The C library would read an embedded NUL as the end of a shorter path.
  const auto& native = outputPath.native();
  if (native.empty() || native.find(std::filesystem::path::value_type{}) != native.npos) {
    return OutputError{OutputStep::kCreate, "the output file " + Quoted(PathText(outputPath)),
                       std::make_error_code(std::errc::invalid_argument)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<OutputError> WriteRgb565Stream(const std::filesystem::path& outputPath,
                                             const PictureArea& area, FileSystem& files,
                                             Companion withCompanion) {
  if (auto error = CheckOutputPath(outputPath)) {
    return error;
  }
  StagedTextFile output("the output file " + Quoted(PathText(outputPath)), files);
  if (auto error = output.Open(outputPath)) {
    return error;
  }
  if (withCompanion == Companion::kNone) {
    if (auto error = EncodeRgb565(area, output)) {
      return error;
    }
    return output.Commit();
  }
  // Staged like the output, so that it is emptied only along with the output.
  std::filesystem::path companionPath = outputPath;
  companionPath += "_2";
  StagedTextFile companion("the companion file " + Quoted(PathText(companionPath)), files);
  if (auto error = companion.Open(companionPath)) {
    return error;
  }
  if (auto error = EncodeRgb565(area, output)) {
    return error;
  }
  // Two files cannot change in one step. Both are complete on the disk before either
  // moves, and the output, which is what the user needs, moves first: whatever fails,
  // the output is old or new as a whole, and the companion never changes unless the
  // output did.
  if (auto error = output.Finish()) {
    return error;
  }
  if (auto error = companion.Finish()) {
    return error;
  }
  if (auto error = output.Commit()) {
    return error;
  }
  return companion.Commit();
}

std::optional<OutputError> WriteRgb565Stream(FileSystem::Handle stream,
                                             const std::string& description,
                                             const PictureArea& area, FileSystem& files) {
  TextFile output(description, files);
  output.Attach(stream);
  if (auto error = EncodeRgb565(area, output)) {
    return error;
  }
  return output.Close();
}
