/*
 * Polls every 10 ms for an active modal message box, records what it shows and closes it.
 */
#include "ModalBoxCatcher.h"

#include <QAbstractButton>
#include <QApplication>

ModalBoxCatcher::ModalBoxCatcher() {
  connect(&timer_, &QTimer::timeout, this, &ModalBoxCatcher::CatchActiveBox);
  timer_.start(10);
}

void ModalBoxCatcher::CatchActiveBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  // Other modal widgets give null in the cast and stay open.
  if (box == nullptr || !box->isVisible()) return;
  boxes_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  } else {
    box->reject();
  }
}
