#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include "LC_Generator.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  app.setApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  app.setWindowIcon(QIcon(QStringLiteral(":/panelcast.ico")));
  LC_Generator window;
  window.show();
  return app.exec();
}
