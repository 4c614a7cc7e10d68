#pragma once

#include <QByteArray>
#include <QImage>

// The text the converter must write for area, worked out independently of the
// product's writer: columns left to right, each top to bottom, "0xHHHH," per
// pixel, a carriage return after every 15th value, " Trennzeichen " after the
// 11616th.
QByteArray ReferenceRgb565Text(const QImage& area);
