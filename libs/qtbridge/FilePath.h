#pragma once

#include <QString>
#include <filesystem>

// The file a QString names, as the cores take it. On Windows the UTF-16 name goes
// over as it is; elsewhere it becomes the bytes the file system knows it by. No 8-bit
// code page is involved, so a name in any script reaches the file.
std::filesystem::path ToFilePath(const QString& path);
