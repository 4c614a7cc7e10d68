#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

struct CaughtBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// A modal box blocks inside the click that shows it. Started before the click,
// the catcher looks for the active modal message box from a repeating timer
// (which keeps firing in the box's own event loop), records it and presses OK.
class ModalBoxCatcher : public QObject {
 public:
  ModalBoxCatcher();
  const QList<CaughtBox>& Boxes() const { return boxes_; }

 private:
  void CatchActiveBox();

  QTimer timer_;
  QList<CaughtBox> boxes_;
};
