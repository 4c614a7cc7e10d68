#include "DefaultFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef DISPLAYTOOLS_PANELCAST_DEFAULT_FOLDER
#define DISPLAYTOOLS_PANELCAST_DEFAULT_FOLDER ""
#endif

namespace {

// Best effort: if the folder cannot be made or the copy fails, the first
// "LoadBMP" reports the missing picture as any other.
void ProvideSample(const QString& folder, const QString& sample) {
  const QString copy = QDir(folder).filePath(QFileInfo(sample).fileName());
  if (QDir().mkpath(folder) && !QFileInfo::exists(copy)) QFile::copy(sample, copy);
}

}  // namespace

// PANELCAST_INSTALLED_DATA_FOLDER: where the install puts the sample pictures, seen
// from the program's folder.
QString DefaultFolder() {
  const QString programFolder = QCoreApplication::applicationDirPath();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return DefaultFolder(
      {QString::fromUtf8(DISPLAYTOOLS_PANELCAST_DEFAULT_FOLDER), programFolder,
       QDir(programFolder)
           .filePath(QStringLiteral(PANELCAST_INSTALLED_DATA_FOLDER "/sun_flower.bmp")),
       QDir(documents).filePath(QStringLiteral("panelcast"))});
}

// A program counts as installed when its sample picture lies where the install
// puts it; the build folder has none there.
QString DefaultFolder(const DefaultFolderPlaces& places) {
  if (!places.configured.isEmpty()) return places.configured;
  if (!QFileInfo::exists(places.installedSample)) return places.programFolder;
  ProvideSample(places.userFolder, places.installedSample);
  return places.userFolder;
}
