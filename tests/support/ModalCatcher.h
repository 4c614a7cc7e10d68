#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// A click that opens a modal window does not return until the window closes, so the
// test answers it from a timer that keeps firing inside the modal loop.
class ModalCatcher {
 public:
  using Answer = std::function<void(QWidget*)>;

  explicit ModalCatcher(Answer answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenModal(); });
    timer_.start(1);
  }

 private:
  void AnswerOpenModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == lastAnswered_) return;
    lastAnswered_ = modal;
    answer_(modal);
  }

  Answer answer_;
  QTimer timer_;
  QPointer<QWidget> lastAnswered_;
};

// What a message box showed before the test closed it.
struct SeenMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  int count = 0;
};

// Records a message box and presses its OK button; true when modal was one.
inline bool RecordAndClose(QWidget* modal, SeenMessage& seen) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box == nullptr) return false;
  seen.title = box->windowTitle();
  seen.text = box->text();
  seen.icon = box->icon();
  seen.buttons = box->standardButtons();
  ++seen.count;
  box->accept();
  return true;
}
