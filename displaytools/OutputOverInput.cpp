#include "OutputOverInput.h"

#include <filesystem>
#include <system_error>

#include "PictureInput.h"
#include "common/PathText.h"
#include "common/Quoted.h"

std::optional<Failure> OutputOverInput(const std::string& outputKind, const std::string& output,
                                       const std::string& inputKind, const std::string& input) {
  // An output that is not there yet, or an input that is not, cannot be the other;
  // the command's own reading and writing report what is wrong with either.
  if (IsStandardInput(input)) return std::nullopt;  // read whole before anything is written
  std::error_code error;
  if (!std::filesystem::equivalent(PathFromText(output), PathFromText(input), error) || error) {
    return std::nullopt;
  }
  return Failure::Because(outputKind + " " + Quoted(output) + " is the same file as " + inputKind +
                          " " + Quoted(input) + "; nothing was written");
}
