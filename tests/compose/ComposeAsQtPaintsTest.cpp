// The compose step blends a picture with alpha as Qt's painter draws it, which is what
// the windows showed before they composed by it: both must leave the very same colours.
#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <vector>

#include "compose/PaintedArea.h"
#include "decode/DecodedPicture.h"
#include "qtbridge/ColorBridge.h"
#include "qtbridge/ImageArea.h"

namespace {

constexpr int kDisplayWidth = 132;
constexpr int kDisplayHeight = 176;

QImage PaintedByQt(const QImage& picture, QColor background) {
  QImage area(kDisplayWidth, kDisplayHeight, QImage::Format_RGB32);
  area.fill(background);
  QPainter painter(&area);
  painter.drawImage(0, 0, picture);
  return area;
}

// Every alpha with many colours: a picture larger than the area, so that it is cut too.
QImage PictureWithEveryAlpha(std::uint32_t seed) {
  QImage picture(kDisplayWidth + 7, kDisplayHeight + 3, QImage::Format_ARGB32);
  std::uint32_t state = seed;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      const int alpha = (x + y * picture.width()) % 256;
      picture.setPixel(x, y,
                       qRgba(static_cast<int>(state >> 24), static_cast<int>(state >> 16) & 0xFF,
                             static_cast<int>(state >> 8) & 0xFF, alpha));
    }
  }
  return picture;
}

std::vector<std::uint8_t> RgbaBytes(const QImage& picture) {
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      for (int channel : {qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel)}) {
        bytes.push_back(static_cast<std::uint8_t>(channel));
      }
    }
  }
  return bytes;
}

TEST(Compose, BlendsAsQtsPainter) {
  const QColor backgrounds[] = {QColor(0xF0, 0xF0, 0xF0), Qt::black, Qt::white,
                                QColor(0x12, 0x9A, 0xE7)};
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    const QImage picture = PictureWithEveryAlpha(seed);
    const auto rgba = RgbaPicture::FromBytes(picture.width(), picture.height(), RgbaBytes(picture));
    ASSERT_TRUE(rgba);
    for (const QColor& background : backgrounds) {
      const QImage qt = PaintedByQt(picture, background);
      const ImageArea expected(qt);
      const PaintedArea area = Compose(DecodedPicture(*rgba), kDisplayWidth, kDisplayHeight,
                                       ToColorRef(background.rgb()));
      int differences = 0;
      for (int y = 0; y < kDisplayHeight; ++y) {
        for (int x = 0; x < kDisplayWidth; ++x) {
          if (area.ColorAt(x, y) != expected.ColorAt(x, y) && ++differences <= 5) {
            ADD_FAILURE() << "at " << x << ", " << y << " over " << background.name().toStdString()
                          << ": " << std::hex << area.ColorAt(x, y) << " where Qt has "
                          << expected.ColorAt(x, y);
          }
        }
      }
      EXPECT_EQ(differences, 0);
    }
  }
}

}  // namespace
