#include "PictureBox.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>

#include "DisplayArea.h"

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setFixedSize(kDisplayWidth, kDisplayHeight);
  Compose();
}

void PictureBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  Compose();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, content_);
}

// The background follows the style's button face, so a new palette redraws it.
void PictureBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
    Compose();
  }
  QWidget::changeEvent(event);
}

void PictureBox::Compose() {
  content_ = ComposeDisplayArea(picture_, palette().color(QPalette::Button));
  update();
}
