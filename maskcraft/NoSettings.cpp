#include "NoSettings.h"

#include <QSettings>
#include <QString>

void KeepNoSettings() {
  for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/no-settings"));
  }
}
