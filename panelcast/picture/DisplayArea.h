#pragma once

#include <QColor>
#include <QImage>

// The display the text is made for, and so the size of the picture area.
inline constexpr int kDisplayWidth = 132;
inline constexpr int kDisplayHeight = 176;

// What the display-sized area shows: picture unscaled at the top-left corner over
// the background, cut off at the right and bottom edges. A null picture leaves the
// background alone.
QImage ComposeDisplayArea(const QImage& picture, QColor background);
