#include "ExceptionReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString ApplicationTitle(const QString& programPath) {
  const QString name = QFileInfo(programPath).completeBaseName();
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ExceptionReportText(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

void ShowExceptionReport(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                  ExceptionReportText(message), QMessageBox::Ok, parent);
  // File names may hold characters that would otherwise be taken for markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
