#pragma once

#include <QRgb>

#include "common/ColorRef.h"

// The one place where a COLORREF meets Qt's colour type. Qt's alpha channel has no
// counterpart: it is dropped one way and opaque the other.
QRgb ToQRgb(COLORREF color);
COLORREF ToColorRef(QRgb pixel);
