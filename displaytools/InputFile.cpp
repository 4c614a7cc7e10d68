#include "InputFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "common/Quoted.h"
#include "qtbridge/FilePath.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr std::size_t kPiece = 64 * 1024;

// Standard input in binary mode where the platform has a text mode, so that line ends
// arrive as written.
std::FILE* StandardInput() {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  return stdin;
}

std::optional<std::string> ReadStandardInput(std::size_t most) {
  std::FILE* in = StandardInput();
  std::string bytes;
  while (bytes.size() < most) {
    const std::size_t start = bytes.size();
    bytes.resize(start + std::min(kPiece, most - start));
    const std::size_t got = std::fread(bytes.data() + start, 1, bytes.size() - start, in);
    bytes.resize(start + got);
    if (got == 0) break;
  }
  if (std::ferror(in)) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::string> ReadInputFile(const QString& path, std::size_t most) {
  std::ifstream in(ToFilePath(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  while (bytes.size() < most && in) {
    const std::size_t start = bytes.size();
    bytes.resize(start + std::min(kPiece, most - start));
    in.read(bytes.data() + start, static_cast<std::streamsize>(bytes.size() - start));
    bytes.resize(start + static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> TextInput::Read(std::size_t most) const {
  if (name_ == kStandardInput) return ReadStandardInput(most);
  return ReadInputFile(name_, most);
}

std::string TextInput::NameInMessages() const {
  if (name_ == kStandardInput) return "standard input";
  return Quoted(name_.toStdString());
}
