/*
 * Words a numbered error for the modal box: 76 gives "Run-time error '76':", a blank line, then
 * the text.
 */
#include "RunTimeErrorBox.h"

#include "qtbridge_widgets/ModalBox.h"

void ShowRunTimeError(QWidget* parent, const RunTimeError& error) {
  ShowModalBox(parent, QMessageBox::Critical,
               QStringLiteral("Run-time error '%1':\n\n%2")
                   .arg(ToInt(error.number))
                   .arg(QString::fromStdString(error.text)));
}
