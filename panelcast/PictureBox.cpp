#include "PictureBox.h"

#include <QPainter>
#include <utility>

#include "qtbridge/AreaImage.h"
#include "qtbridge/ColorBridge.h"
#include "rgb565/Display.h"

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), area_(kDisplayWidth, kDisplayHeight, ToColorRef(background_.rgb())) {
  setFixedSize(kDisplayWidth, kDisplayHeight);
  Compose();
}

void PictureBox::SetPicture(DecodedPicture picture) {
  picture_ = std::move(picture);
  Compose();
}

void PictureBox::SetBackground(QColor background) {
  background_ = background;
  Compose();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, shown_);
}

void PictureBox::Compose() {
  area_ = ::Compose(picture_, kDisplayWidth, kDisplayHeight, ToColorRef(background_.rgb()));
  shown_ = ToQImage(area_);
  update();
}
