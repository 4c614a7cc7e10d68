#include "rgb565/SplitColor.h"

RgbTriple SplitColor(const COLORREF& color) {
  return RgbTriple{RedOf(color), GreenOf(color), BlueOf(color)};
}
