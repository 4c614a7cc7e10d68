#include "PictureBox.h"

#include <QPainter>

#include "picture/DisplayArea.h"

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setFixedSize(kDisplayWidth, kDisplayHeight);
  Compose();
}

void PictureBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  Compose();
}

void PictureBox::SetBackground(QColor background) {
  background_ = background;
  Compose();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, content_);
}

void PictureBox::Compose() {
  content_ = ComposeDisplayArea(picture_, background_);
  update();
}
