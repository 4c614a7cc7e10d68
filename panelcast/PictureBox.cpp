#include "PictureBox.h"

#include <QEvent>
#include <QPainter>

#include "picture/DisplayArea.h"
#include "qtbridge/ColorBridge.h"
#include "rgb565/DefaultBackground.h"

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setFixedSize(kDisplayWidth, kDisplayHeight);
  TakeDefaultBackground();
}

void PictureBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  Compose();
}

// Where the background is the system's button face, a change of the colour scheme
// reaches the window as a new palette.
void PictureBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) TakeDefaultBackground();
  QWidget::changeEvent(event);
}

void PictureBox::TakeDefaultBackground() {
  background_ = QColor(ToQRgb(DefaultBackground()));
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
