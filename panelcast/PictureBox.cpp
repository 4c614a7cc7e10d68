#include "PictureBox.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), content_(kWidth, kHeight, QImage::Format_RGB32) {
  setFixedSize(kWidth, kHeight);
  Compose();
}

void PictureBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  // A picture read from a "name@2x" file carries a ratio that would halve it on screen.
  picture_.setDevicePixelRatio(1.0);
  Compose();
}

int PictureBox::Width() const { return kWidth; }

int PictureBox::Height() const { return kHeight; }

COLORREF PictureBox::ColorAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return kInvalidColor;
  const QRgb pixel = content_.pixel(x, y);
  return MakeColorRef(static_cast<std::uint8_t>(qRed(pixel)),
                      static_cast<std::uint8_t>(qGreen(pixel)),
                      static_cast<std::uint8_t>(qBlue(pixel)));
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
  content_.fill(palette().color(QPalette::Button));
  if (!picture_.isNull()) {
    QPainter painter(&content_);
    painter.drawImage(0, 0, picture_);
  }
  update();
}
