/*
 * Hands an image's pixels to the reference writer, with alpha masked off to leave 0xRRGGBB.
 */
#include "ReferenceRgb565Text.h"

#include "Rgb565Reference.h"

QByteArray ReferenceRgb565Text(const QImage& area) {
  return QByteArray::fromStdString(ReferenceRgb565Text(
      area.width(), area.height(), [&area](int x, int y) { return area.pixel(x, y) & 0xFFFFFFu; }));
}
