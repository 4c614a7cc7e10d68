#pragma once

#include <QColor>
#include <QImage>

#include "rgb565/Display.h"

// What the display-sized area shows: picture unscaled at the top-left corner over
// the background, cut off at the right and bottom edges. A null picture leaves the
// background alone.
QImage ComposeDisplayArea(const QImage& picture, QColor background);
