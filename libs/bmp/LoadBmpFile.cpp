#include "bmp/BmpReader.h"
#include "bmp/FileSource.h"
#include "common/PathText.h"

namespace bmp {

LoadResult LoadBmpFile(const std::filesystem::path& path, Region region) {
  const auto file = FileSource::Open(path);
  if (!file) return LoadResult{Bitmap{}, Error{ErrorCode::kCannotOpenFile, PathText(path)}};
  LoadResult result = Decode(*file, region);
  if (result.error) result.error->fileName = PathText(path);
  return result;
}

}  // namespace bmp
