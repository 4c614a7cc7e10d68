#include "qtbridge/ImageArea.h"

#include "qtbridge/ColorBridge.h"

COLORREF ImageArea::ColorAt(int x, int y) const {
  if (IsOutside(x, y, image_.width(), image_.height())) return kInvalidColor;
  return ToColorRef(image_.pixel(x, y));
}
