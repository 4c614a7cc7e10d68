#pragma once

#include <QImage>
#include <QString>

#include "Bitmap.h"

// The decoded picture as a QImage of the same size and colours, for the windows to
// show; a null image when the bitmap has no pixels or there is no memory for it.
QImage ToQImage(const bmp::Bitmap& bitmap);

// True when the regular file at path begins with the BMP signature "BM", so that it
// goes to the project's reader rather than to Qt's. Opens nothing that is not a
// regular file, which could block.
bool BeginsWithBmpSignature(const QString& path);
