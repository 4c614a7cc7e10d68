#include "ReferenceRgb565Text.h"

namespace {

QByteArray ValueText(QRgb pixel) {
  const int value = ((qRed(pixel) >> 3) << 11) | ((qGreen(pixel) >> 2) << 5) | (qBlue(pixel) >> 3);
  return "0x" + QByteArray::number(value, 16).toUpper().rightJustified(4, '0') + ",";
}

}  // namespace

QByteArray ReferenceRgb565Text(const QImage& area) {
  QByteArray text;
  int count = 0;
  for (int x = 0; x < area.width(); ++x) {
    for (int y = 0; y < area.height(); ++y) {
      text += ValueText(area.pixel(x, y));
      ++count;
      if (count % 15 == 0) text += '\r';
      if (count == 11616) text += " Trennzeichen ";
    }
  }
  return text;
}
