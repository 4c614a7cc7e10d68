#pragma once

#include <QImage>

#include "Bitmap.h"

// The decoded picture as a QImage of the same size and colours; a null image when
// the bitmap has no pixels.
QImage ToQImage(const bmp::Bitmap& bitmap);
