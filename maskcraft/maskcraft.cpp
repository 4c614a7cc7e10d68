#include <QApplication>

#include "ExceptionReport.h"
#include "Main.h"
#include "NoSettings.h"
#include "qtbridge/FontConfiguration.h"
#include "qtbridge/ProgramIcon.h"

int main(int argc, char* argv[]) {
  FontConfigurationReading fonts;
  QApplication application(argc, argv);
  fonts.Wait();
  KeepNoSettings();
  QApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
  QApplication::setWindowIcon(ProgramIcon(QStringLiteral(":/maskcraft.ico")));
  TForm1 form(nullptr, TForm1::OpenDialog::kMadeOnFirstClick);
  form.show();
  application.exec();
  return 0;
}
