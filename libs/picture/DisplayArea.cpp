#include "picture/DisplayArea.h"

#include <QPainter>

QImage ComposeDisplayArea(const QImage& picture, QColor background) {
  QImage area(kDisplayWidth, kDisplayHeight, QImage::Format_RGB32);
  area.fill(background);
  if (!picture.isNull()) {
    QImage unscaled = picture;
    // A picture read from a "name@2x" file carries a ratio that would halve it.
    unscaled.setDevicePixelRatio(1.0);
    QPainter painter(&area);
    painter.drawImage(0, 0, unscaled);
  }
  return area;
}
