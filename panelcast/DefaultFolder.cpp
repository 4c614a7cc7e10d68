#include "DefaultFolder.h"

#include <QCoreApplication>

#ifndef PANELCAST_DEFAULT_FOLDER
#define PANELCAST_DEFAULT_FOLDER ""
#endif

QString DefaultFolder() {
  const QString chosen = QString::fromUtf8(PANELCAST_DEFAULT_FOLDER);
  return chosen.isEmpty() ? QCoreApplication::applicationDirPath() : chosen;
}
