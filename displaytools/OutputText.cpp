#include "OutputText.h"

#include <cstdio>

#include "FilePath.h"
#include "PathText.h"
#include "Quoted.h"
#include "StagedTextFile.h"
#include "TextFile.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

std::optional<RunTimeError> WriteToStandardOutput(std::string_view text) {
  TextFile output("standard output");
  output.Attach(OutputText::StandardOutput());
  if (auto error = output.Write(text)) return error;
  return output.Close();
}

std::optional<RunTimeError> WriteToFile(const std::filesystem::path& path, std::string_view text) {
  return ReplaceFileText(path, "the output file " + Quoted(PathText(path)), text);
}

}  // namespace

FileSystem::Handle OutputText::StandardOutput() {
  // Whatever the C library still holds must come first.
  std::fflush(stdout);
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  return _fileno(stdout);
#else
  return fileno(stdout);
#endif
}

std::optional<RunTimeError> OutputText::Write(const QString& path, std::string_view text) {
  if (path == kStandardOutput) return WriteToStandardOutput(text);
  return WriteToFile(ToFilePath(path), text);
}
