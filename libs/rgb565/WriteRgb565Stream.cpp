#include "rgb565/WriteRgb565Stream.h"

#include <utility>

#include "common/PathText.h"
#include "common/Quoted.h"
#include "rgb565/EncodeRgb565.h"
#include "safe_output/StagedFilePair.h"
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
  std::string outputDescription = "the output file " + Quoted(PathText(outputPath));
  if (withCompanion == Companion::kNone) {
    StagedTextFile output(std::move(outputDescription), files);
    if (auto error = output.Open(outputPath)) {
      return error;
    }
    if (auto error = EncodeRgb565(area, output)) {
      return error;
    }
    return output.Commit();
  }
  std::filesystem::path companionPath = outputPath;
  companionPath += "_2";
  StagedFilePair pair(std::move(outputDescription),
                      "the companion file " + Quoted(PathText(companionPath)), files);
  if (auto error = pair.Open(outputPath, companionPath)) {
    return error;
  }
  if (auto error = EncodeRgb565(area, pair)) {
    return error;
  }
  return pair.Commit();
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
