#include "qtbridge/ColorBridge.h"

QRgb ToQRgb(COLORREF color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }

COLORREF ToColorRef(QRgb pixel) {
  return MakeColorRef(static_cast<std::uint8_t>(qRed(pixel)),
                      static_cast<std::uint8_t>(qGreen(pixel)),
                      static_cast<std::uint8_t>(qBlue(pixel)));
}
