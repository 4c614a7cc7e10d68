#pragma once

#include <QString>

class QWidget;

// The program file's name without folder and extension, every letter after the
// first in lower case: "C:/Tools/MASKCRAFT.EXE" -> "Maskcraft".
QString ApplicationTitle(const QString& programPath);

// The message, with a full stop added unless it is empty or already ends in a
// character at or below "." (a full stop, a closing bracket...).
QString ExceptionReportText(const QString& message);

// The modal report of a failed command: error icon, OK, headed by the application title.
void ShowExceptionReport(QWidget* parent, const QString& message);
