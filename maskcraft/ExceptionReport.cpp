/*
 * Builds the application title and the wording of failure reports.
 */
#include "ExceptionReport.h"

#include <QFileInfo>

#include "qtbridge_widgets/ModalBox.h"
#include "words/ReportText.h"

QString ApplicationTitle(const QString& programPath) {
  const QString name = QFileInfo(programPath).completeBaseName();
  if (name.isEmpty()) return name;
  // The first letter keeps its case and only the last extension goes: "my.Tool.exe" gives
  // "my.tool".
  return name.left(1) + name.mid(1).toLower();
}

QString ExceptionReportText(const QString& message) {
  return QString::fromStdString(ReportText(message.toStdString()));
}

void ShowExceptionReport(QWidget* parent, const QString& message) {
  ShowModalBox(parent, QMessageBox::Critical, ExceptionReportText(message));
}
