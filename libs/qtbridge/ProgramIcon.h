#pragma once

#include <QIcon>
#include <QString>

// The icon of the program's windows. On Windows it is the icon in the program file,
// the one Explorer shows for it (Qt there has no reader for icon files); elsewhere it
// is iconFile, the same icon as a Qt resource, read by IconFromIcoFile.
QIcon ProgramIcon(const QString& iconFile);
