#include "RunTimeErrorBox.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowRunTimeError(QWidget* parent, const RunTimeError& error) {
  const QString text = QStringLiteral("Run-time error '%1':\n\n%2")
                           .arg(error.number)
                           .arg(QString::fromStdString(error.text));
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                  parent);
  // Paths may hold characters that would otherwise be taken for markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
