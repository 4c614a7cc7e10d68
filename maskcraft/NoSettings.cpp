#include "NoSettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>

void KeepNoSettings() {
  // Files rather than Windows' registry: the Windows Qt's file dialog keeps its state
  // in the default format (see scripts/qt-windows-patches/), and files can be sent
  // where none can exist.
  QSettings::setDefaultFormat(QSettings::IniFormat);
  // The program file is a file, so no folder, and no settings file, can exist below it.
  const QString nowhere = QCoreApplication::applicationFilePath() + QStringLiteral("/no-settings");
  for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, nowhere);
  }
}
