#pragma once

#include <QImage>
#include <QString>
#include <filesystem>

#include "common/PathText.h"

// What the tests of convert share: the rules of the formats written out here, apart from
// the engine, so that an expectation never comes from the code under test.

inline QString Q(const std::filesystem::path& path) {
  return QString::fromStdString(PathText(path));
}

// (299 R + 587 G + 114 B + 500) / 1000, as docs/formats.md defines it.
inline int Luminance(QRgb pixel) {
  return (299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel) + 500) / 1000;
}

// A channel narrowed to its top bits.
inline int TopBits(int channel, int bits) { return channel >> (8 - bits); }
