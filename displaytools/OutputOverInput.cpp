#include "OutputOverInput.h"

#include <filesystem>
#include <system_error>

#include "PictureInput.h"
#include "common/Quoted.h"
#include "qtbridge/FilePath.h"

std::optional<Failure> OutputOverInput(const std::string& outputKind, const QString& output,
                                       const std::string& inputKind, const QString& input) {
  // An output that is not there yet, or an input that is not, cannot be the other;
  // the command's own reading and writing report what is wrong with either.
  if (IsStandardInput(input)) return std::nullopt;  // read whole before anything is written
  std::error_code error;
  if (!std::filesystem::equivalent(ToFilePath(output), ToFilePath(input), error) || error) {
    return std::nullopt;
  }
  return Failure::Because(outputKind + " " + Quoted(output.toStdString()) +
                          " is the same file as " + inputKind + " " + Quoted(input.toStdString()) +
                          "; nothing was written");
}
