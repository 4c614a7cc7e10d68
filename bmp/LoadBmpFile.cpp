#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "BmpReader.h"

namespace bmp {
namespace {

LoadResult Failure(ErrorCode code, const std::string& path) {
  return LoadResult{Bitmap{}, Error{code, path}};
}

}  // namespace

LoadResult LoadBmpFile(const std::string& path) {
  std::error_code ignored;
  // A folder opens as a stream on some systems; it is still no file to load.
  if (std::filesystem::is_directory(path, ignored)) {
    return Failure(ErrorCode::kCannotOpenFile, path);
  }
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return Failure(ErrorCode::kCannotOpenFile, path);

  const std::streamoff size = file.tellg();
  if (size < 0) return Failure(ErrorCode::kStreamRead, path);
  if (size > kMaxFileBytes) return Failure(ErrorCode::kTooLarge, path);

  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) {
    return Failure(ErrorCode::kStreamRead, path);
  }
  LoadResult result = DecodeBmp(bytes);
  if (result.error) result.error->fileName = path;
  return result;
}

}  // namespace bmp
