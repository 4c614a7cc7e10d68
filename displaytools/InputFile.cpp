#include "InputFile.h"

#include <fstream>
#include <iterator>

#include "qtbridge/FilePath.h"

std::optional<std::string> ReadInputFile(const QString& path) {
  std::ifstream in(ToFilePath(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}
