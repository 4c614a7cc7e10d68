/*
 * Opens a file, has the wanted region decoded from it, and puts the path into any error that comes
 * back.
 */
#include "BmpReader.h"
#include "DecodeSource.h"
#include "FileSource.h"

namespace bmp {

LoadResult LoadBmpFile(const std::string& path, Region region) {
  const auto file = FileSource::Open(path);
  if (!file) return LoadResult{Bitmap{}, Error{ErrorCode::kCannotOpenFile, path}};
  LoadResult result = DecodeSource(*file, region);
  if (result.error) result.error->fileName = path;
  return result;
}

}  // namespace bmp
