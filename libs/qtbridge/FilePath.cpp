#include "qtbridge/FilePath.h"

#include <QFile>
#include <string>

std::filesystem::path ToFilePath(const QString& path) {
#ifdef _WIN32
  return std::filesystem::path(path.toStdWString());
#else
  const QByteArray name = QFile::encodeName(path);
  return std::filesystem::path(
      std::string(name.constData(), static_cast<std::size_t>(name.size())));
#endif
}
