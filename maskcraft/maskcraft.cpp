/*
 * Sets up the Qt application, shows the one window and runs its event loop; the loop's exit code
 * is not passed on.
 */
#include <QApplication>

#include "ExceptionReport.h"
#include "Main.h"
#include "NoSettings.h"
#include "qtbridge/ProgramIcon.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  KeepNoSettings();
  // Needs the application object, which knows the program's path.
  QApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
  QApplication::setWindowIcon(ProgramIcon(QStringLiteral(":/maskcraft.ico")));
  TForm1 form(nullptr, TForm1::OpenDialog::kMadeOnFirstClick);
  form.show();
  application.exec();
  return 0;
}
