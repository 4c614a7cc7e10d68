#pragma once

#include <QImage>

#include "bmp/Bitmap.h"

// The decoded picture as a QImage of the same size and colours, for the windows to
// show; a null image when the bitmap has no pixels or there is no memory for it.
QImage ToQImage(const bmp::Bitmap& bitmap);
