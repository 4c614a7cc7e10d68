#pragma once

#include "words/RunTimeError.h"

class QWidget;

// Reports a failed command in the classic form "Run-time error '<number>':"
// followed by the text, in a modal box headed by the application title.
// Returns when the user has closed it; the program goes on.
void ShowRunTimeError(QWidget* parent, const RunTimeError& error);
