#include "NoSettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>

void KeepNoSettings() {
  // Files rather than Windows' registry, whose keys could not be sent anywhere.
  QSettings::setDefaultFormat(QSettings::IniFormat);
  // The program file is a file, so no folder, and no settings file, can exist below it.
  const QString nowhere = QCoreApplication::applicationFilePath() + QStringLiteral("/no-settings");
  for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, nowhere);
  }
}
