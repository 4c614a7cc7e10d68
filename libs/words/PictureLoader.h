#pragma once

#include <filesystem>
#include <optional>

#include "decode/DecodedPicture.h"
#include "words/RunTimeError.h"

struct PictureLoadResult {
  DecodedPicture picture;  // no pixels for an empty path, and when the load failed
  std::optional<RunTimeError> error;
};

// panelcast's "LoadBMP": the display-sized corner of the picture file at path, by the
// decode step. An empty path is an empty
// picture, not an error. Failures carry classic BASIC run-time error numbers: 53 file
// not found, 75 a folder or another file that is not a regular file (a pipe, a device),
// 70 no read access, 481 not a picture, 7 out of memory.
[[nodiscard]] PictureLoadResult LoadPicture(const std::filesystem::path& path);
