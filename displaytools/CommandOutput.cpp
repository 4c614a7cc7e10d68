#include "CommandOutput.h"

#include <cstdio>

#include "common/PathText.h"
#include "common/Quoted.h"
#include "qtbridge/FilePath.h"
#include "safe_output/FileSystem.h"
#include "safe_output/StagedTextFile.h"
#include "safe_output/TextFile.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr const char* kStandardOutputName = "standard output";

// Standard output in binary mode where the platform has a text mode, so that line
// ends reach it as written.
FileSystem::Handle StandardOutput() {
  // Whatever the C library still holds must come first.
  std::fflush(stdout);
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  return _fileno(stdout);
#else
  return fileno(stdout);
#endif
}

}  // namespace

std::optional<RunTimeError> CommandOutput::WriteText(std::string_view text) const {
  if (IsStandardOutput()) {
    TextFile output(kStandardOutputName);
    output.Attach(StandardOutput());
    if (auto error = output.Write(text)) return error;
    return output.Close();
  }
  const auto path = ToFilePath(name_);
  return ReplaceFileText(path, "the output file " + Quoted(PathText(path)), text);
}

std::optional<RunTimeError> CommandOutput::WriteRgb565(const PictureArea& area,
                                                       Companion companion) const {
  // A stream has no place beside it for a companion.
  if (IsStandardOutput()) return WriteRgb565Stream(StandardOutput(), kStandardOutputName, area);
  return WriteRgb565Stream(ToFilePath(name_), area, SystemFileSystem(), companion);
}

std::optional<RunTimeError> CommandOutput::WriteDeclaration(std::string_view text,
                                                            Companion companion) const {
  if (auto error = WriteText(text)) return error;
  if (IsStandardOutput() || companion == Companion::kNone) return std::nullopt;
  const auto path = ToFilePath(name_ + QStringLiteral("_2"));
  return ReplaceFileText(path, "the companion file " + Quoted(PathText(path)), "");
}
