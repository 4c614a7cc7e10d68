// The picture files show writes, read back by Qt's readers, which share no code with
// the writers: every pixel's colour, no alpha, and the layout each kind promises.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "FakePicture.h"
#include "PictureFile.h"

namespace {

// Every channel differs between neighbours and between channels, so that a swapped
// channel, a mirrored row or a shifted column shows.
COLORREF Colour(int x, int y) {
  return MakeColorRef(static_cast<std::uint8_t>(40 * x + 3), static_cast<std::uint8_t>(70 * y + 5),
                      static_cast<std::uint8_t>(255 - 30 * x - 11 * y));
}

// Five columns: a BMP row of 15 bytes is padded to 16.
const FakePicture kPicture(5, 3, Colour);

struct KindCase {
  std::string name;
  PictureKind kind;
  const char* qtFormat;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class WrittenPicture : public testing::TestWithParam<KindCase> {};

std::string Encoded(PictureKind kind) {
  const std::optional<std::string> bytes = EncodePicture(kPicture, kind);
  EXPECT_TRUE(bytes.has_value());
  return bytes.value_or("");
}

TEST_P(WrittenPicture, ReadsBackAsEveryPixelDrawnWithoutAlpha) {
  const std::string bytes = Encoded(GetParam().kind);
  QImage image;
  ASSERT_TRUE(image.loadFromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                 GetParam().qtFormat));
  EXPECT_FALSE(image.hasAlphaChannel());
  ASSERT_EQ(image.width(), 5);
  ASSERT_EQ(image.height(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      const COLORREF expected = Colour(x, y);
      EXPECT_EQ(image.pixel(x, y), qRgb(RedOf(expected), GreenOf(expected), BlueOf(expected)))
          << "at " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, WrittenPicture,
                         testing::Values(KindCase{"Png", PictureKind::kPng, "PNG"},
                                         KindCase{"Bmp", PictureKind::kBmp, "BMP"},
                                         KindCase{"Ppm", PictureKind::kPpm, "PPM"}),
                         [](const testing::TestParamInfo<KindCase>& test) {
                           return test.param.name;
                         });

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + static_cast<std::size_t>(i)));
  }
  return value;
}

TEST(WrittenBmp, Is24BitsUncompressedBottomUpWithPaddedRows) {
  const std::string bytes = Encoded(PictureKind::kBmp);
  const std::size_t rowBytes = 16;
  ASSERT_EQ(bytes.size(), 54 + 3 * rowBytes);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(LittleEndian(bytes, 2, 4), bytes.size());
  EXPECT_EQ(LittleEndian(bytes, 10, 4), 54u);  // the pixels' offset
  EXPECT_EQ(LittleEndian(bytes, 14, 4), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(LittleEndian(bytes, 22, 4), 3u);   // positive: bottom-up
  EXPECT_EQ(LittleEndian(bytes, 28, 2), 24u);
  EXPECT_EQ(LittleEndian(bytes, 30, 4), 0u);  // BI_RGB
  // The first row stored is the bottom one, blue first.
  const COLORREF bottomLeft = Colour(0, 2);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes.at(54)), BlueOf(bottomLeft));
  EXPECT_EQ(static_cast<std::uint8_t>(bytes.at(56)), RedOf(bottomLeft));
  EXPECT_EQ(bytes.at(54 + 15), '\0');
}

// The chunks' types in order, after the signature.
std::string ChunkTypes(const std::string& png) {
  std::string types;
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::uint32_t length = (std::uint32_t{static_cast<std::uint8_t>(png[at])} << 24) |
                                 (std::uint32_t{static_cast<std::uint8_t>(png[at + 1])} << 16) |
                                 (std::uint32_t{static_cast<std::uint8_t>(png[at + 2])} << 8) |
                                 static_cast<std::uint8_t>(png[at + 3]);
    if (!types.empty()) types += ' ';
    types += png.substr(at + 4, 4);
    at += 12 + std::size_t{length};
  }
  return types;
}

TEST(WrittenPng, Is8BitRgbWithoutColourChunks) {
  const std::string bytes = Encoded(PictureKind::kPng);
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1A\n");
  EXPECT_EQ(bytes.at(24), 8);  // bit depth
  EXPECT_EQ(bytes.at(25), 2);  // colour type RGB
  EXPECT_EQ(bytes.at(28), 0);  // not interlaced
  // No gAMA, sRGB, iCCP or cHRM: a reader takes the values as they are.
  EXPECT_EQ(ChunkTypes(bytes), "IHDR IDAT IEND");
}

TEST(WrittenPpm, IsRawWithMaxval255) {
  const std::string bytes = Encoded(PictureKind::kPpm);
  const std::string header = "P6\n5 3\n255\n";
  ASSERT_EQ(bytes.size(), header.size() + 5 * 3 * 3);
  EXPECT_EQ(bytes.substr(0, header.size()), header);
}

TEST(PictureTooLarge, IsRefusedBeforeAnyPixelIsRead) {
  // Reading a pixel of these would fail the test.
  const auto unread = [](int, int) -> COLORREF {
    ADD_FAILURE() << "a pixel was read";
    return kWhite;
  };
  // A BMP file's size is a 32-bit field; libpng takes no side past a million pixels.
  EXPECT_FALSE(EncodePicture(FakePicture(40000, 40000, unread), PictureKind::kBmp));
  EXPECT_FALSE(EncodePicture(FakePicture(1000001, 1, unread), PictureKind::kPng));
  EXPECT_FALSE(EncodePicture(FakePicture(1, 1000001, unread), PictureKind::kPng));
}

TEST(PictureKindOf, FollowsTheExtensionInAnyCase) {
  const struct {
    const char* name;
    std::optional<PictureKind> kind;
  } cases[] = {
      {"glyph.png", PictureKind::kPng},
      {"out/AREA.PNG", PictureKind::kPng},
      {"splash.Bmp", PictureKind::kBmp},
      {"frame.ppm", PictureKind::kPpm},
      {".ppm", PictureKind::kPpm},
      {"logo.png.gz", std::nullopt},
      {"glyph.jpg", std::nullopt},
      {"glyph.", std::nullopt},
      {"glyph", std::nullopt},
      {"shots.png/glyph", std::nullopt},
      {"-", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PictureKindOf(c.name), c.kind) << c.name;
  }
}

}  // namespace
