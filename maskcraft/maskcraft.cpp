#include <QApplication>
#include <QIcon>

#include "ExceptionReport.h"
#include "Main.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
  QApplication::setWindowIcon(QIcon(":/maskcraft.ico"));
  TForm1 form;
  form.show();
  application.exec();
  return 0;
}
