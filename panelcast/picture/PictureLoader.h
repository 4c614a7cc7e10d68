#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "RunTimeError.h"

struct PictureLoadResult {
  QImage picture;  // null for an empty path, and when the load failed
  std::optional<RunTimeError> error;
};

// Turns the file named by path into a picture. BMP files go through the
// project's own BMP reader, so that both tools see the same colours; other
// formats through Qt's image readers. An empty path is an empty picture, not
// an error. Failures carry classic BASIC run-time error numbers: 53 file not
// found, 75 a folder or another file that is not a regular file (a pipe, a
// device), 70 no read access, 481 not a picture, 7 out of memory. Nothing is
// opened before the path is known to name a regular file, so no path blocks.
[[nodiscard]] PictureLoadResult LoadPicture(const QString& path);
