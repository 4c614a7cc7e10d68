#include "safe_output/StagedFilePair.h"

#include <utility>

#include "safe_output/EndingSignals.h"

StagedFilePair::StagedFilePair(std::string outputDescription, std::string companionDescription,
                               FileSystem& files)
    : output_(std::move(outputDescription), files),
      companion_(std::move(companionDescription), files) {}

std::optional<OutputError> StagedFilePair::Open(const std::filesystem::path& outputPath,
                                                const std::filesystem::path& companionPath) {
  if (auto error = output_.Open(outputPath)) return error;
  return companion_.Open(companionPath);
}

std::optional<OutputError> StagedFilePair::Commit() {
  // The output, which is what the user needs, moves first: whatever fails, it is old or
  // new as a whole, and the companion never changes unless the output did.
  if (auto error = output_.Finish()) return error;
  if (auto error = companion_.Finish()) return error;
  const EndingSignalsHeld bothMoveOrNeither;
  if (auto error = output_.Commit()) return error;
  return companion_.Commit();
}

std::optional<OutputError> ReplaceFilePair(const std::filesystem::path& outputPath,
                                           const std::string& outputDescription,
                                           std::string_view text,
                                           const std::filesystem::path& companionPath,
                                           const std::string& companionDescription,
                                           FileSystem& files) {
  StagedFilePair pair(outputDescription, companionDescription, files);
  if (auto error = pair.Open(outputPath, companionPath)) return error;
  if (auto error = pair.Write(text)) return error;
  return pair.Commit();
}
