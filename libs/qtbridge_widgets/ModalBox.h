#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Shows text in a modal box with one OK button, headed by the application's name,
// and returns when the user has closed it. The text is shown as it is: paths in it
// may hold characters that would otherwise be taken for markup.
void ShowModalBox(QWidget* parent, QMessageBox::Icon icon, const QString& text);
