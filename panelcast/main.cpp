/*
 * Starts the Qt application, names it after its executable, sets the icon and runs one window's
 * event loop.
 */
#include <QApplication>
#include <QFileInfo>

#include "LC_Generator.h"
#include "qtbridge/ProgramIcon.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  app.setApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  app.setWindowIcon(ProgramIcon(QStringLiteral(":/panelcast.ico")));
  LC_Generator window;
  window.show();
  return app.exec();
}
