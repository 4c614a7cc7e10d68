#include "PictureBox.h"

#include <QEvent>
#include <QPainter>
#include <utility>

#include "qtbridge/AreaImage.h"
#include "rgb565/DefaultBackground.h"
#include "rgb565/Display.h"

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), area_(0, 0, 0) {
  setFixedSize(kDisplayWidth, kDisplayHeight);
  TakeDefaultBackground();
}

void PictureBox::SetPicture(DecodedPicture picture) {
  picture_ = std::move(picture);
  Compose();
}

// Where the background is the system's button face, a change of the colour scheme
// reaches the window as a new palette.
void PictureBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) TakeDefaultBackground();
  QWidget::changeEvent(event);
}

void PictureBox::TakeDefaultBackground() {
  background_ = DefaultBackground();
  Compose();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, shown_);
}

void PictureBox::Compose() {
  area_ = ::Compose(picture_, kDisplayWidth, kDisplayHeight, background_);
  shown_ = ToQImage(area_);
  update();
}
