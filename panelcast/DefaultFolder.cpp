#include "DefaultFolder.h"

#include <QCoreApplication>

#ifndef DISPLAYTOOLS_PANELCAST_DEFAULT_FOLDER
#define DISPLAYTOOLS_PANELCAST_DEFAULT_FOLDER ""
#endif

QString DefaultFolder() {
  const QString chosen = QString::fromUtf8(DISPLAYTOOLS_PANELCAST_DEFAULT_FOLDER);
  return chosen.isEmpty() ? QCoreApplication::applicationDirPath() : chosen;
}
