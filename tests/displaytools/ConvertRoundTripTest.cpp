// convert, then show with the same encoding: the area comes back at the format's
// precision. The precision is worked out here from the source picture (luminance,
// threshold, top bits, alpha), apart from the engine.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>
#include <vector>

#include "ConvertSupport.h"
#include "Pictures.h"
#include "RunDisplaytools.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

// What a pixel of a format holds.
struct Precision {
  int grey = 0;  // bits of luminance; 1 is mono (set where darker than 128)
  int red = 0, green = 0, blue = 0;
};

// The area's pixel as the display shows it agrees with the source at the precision.
bool AtPrecision(const Precision& precision, QRgb source, QRgb shown) {
  if (precision.grey == 1) {
    return shown == (Luminance(source) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  }
  if (precision.grey > 0) {
    return qRed(shown) == qGreen(shown) && qGreen(shown) == qBlue(shown) &&
           TopBits(qRed(shown), precision.grey) == TopBits(Luminance(source), precision.grey);
  }
  return TopBits(qRed(shown), precision.red) == TopBits(qRed(source), precision.red) &&
         TopBits(qGreen(shown), precision.green) == TopBits(qGreen(source), precision.green) &&
         TopBits(qBlue(shown), precision.blue) == TopBits(qBlue(source), precision.blue);
}

void ExpectAtPrecision(const QImage& shown, const QImage& source, const Precision& precision) {
  ASSERT_EQ(shown.size(), source.size());
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      ASSERT_TRUE(AtPrecision(precision, source.pixel(x, y), shown.pixel(x, y)))
          << "at " << x << "," << y << ": source " << std::hex << source.pixel(x, y) << ", shown "
          << shown.pixel(x, y);
    }
  }
}

// Through both programs, for each kind of output: convert writes it, show reads it back
// with the same options. Every format, layout and order is read back in tests/convert,
// where the same engine runs without a program started for each.
TEST(ConvertRoundTripThroughShow, DeclaredPlainAndRawComeBackForEachLayout) {
  TempFolder folder;
  const QImage picture = Pattern(13, 11);
  const std::string source = Save(folder, "source.png", picture);
  struct Kind {
    QStringList encoding;
    Precision precision;
  };
  for (const Kind& kind :
       {Kind{{"--format", "mono", "--layout", "pages"}, Precision{1}},
        Kind{{"--format", "grey4", "--layout", "columns", "--bit-order", "lsb"}, Precision{4}},
        Kind{{"--format", "rgb565", "--byte-order", "big"}, Precision{0, 5, 6, 5}}}) {
    for (const auto& [convertMore, showMore] :
         {std::pair{QStringList{"--declare", "p"}, QStringList{}},
          std::pair{QStringList{}, QStringList{"--size", "13x11"}},
          std::pair{QStringList{"--binary"}, QStringList{"--size", "13x11", "--binary"}}}) {
      SCOPED_TRACE((kind.encoding + convertMore).join(' ').toStdString());
      const ProgramRun convert =
          RunDisplaytools(QStringList{"convert", Q(source), "-o", Q(folder / "text")} +
                          kind.encoding + convertMore);
      ASSERT_EQ(convert.exitCode, 0) << convert.err;
      const ProgramRun show =
          RunDisplaytools(QStringList{"show", Q(folder / "text"), "-o", Q(folder / "shown.png")} +
                          kind.encoding + showMore);
      EXPECT_EQ(show.err, "");
      ASSERT_EQ(show.exitCode, 0);
      ExpectAtPrecision(QImage(Q(folder / "shown.png")).convertToFormat(QImage::Format_RGB32),
                        picture, kind.precision);
    }
  }
}

// --array-type u8 writes a unit's bytes as values of their own: a declaration's uint8_t
// tells show so, and plain C text, which declares nothing, takes the option again.
TEST(ConvertRoundTripThroughShow, ByteArraysOfWideUnitsComeBack) {
  TempFolder folder;
  const QImage picture = Pattern(13, 11);
  const std::string source = Save(folder, "source.png", picture);
  const QStringList encoding{"--format", "rgb565", "--byte-order", "big"};
  for (const auto& [convertMore, showMore] :
       {std::pair{QStringList{"--declare", "p"}, QStringList{}},
        std::pair{QStringList{"--header", "p"}, QStringList{}},
        std::pair{QStringList{}, QStringList{"--size", "13x11", "--array-type", "u8"}}}) {
    SCOPED_TRACE(convertMore.join(' ').toStdString());
    const ProgramRun convert = RunDisplaytools(
        QStringList{"convert", Q(source), "-o", Q(folder / "text"), "--array-type", "u8"} +
        encoding + convertMore);
    ASSERT_EQ(convert.exitCode, 0) << convert.err;
    const ProgramRun show =
        RunDisplaytools(QStringList{"show", Q(folder / "text"), "-o", Q(folder / "shown.png")} +
                        encoding + showMore);
    ASSERT_EQ(show.exitCode, 0) << show.err;
    ExpectAtPrecision(QImage(Q(folder / "shown.png")).convertToFormat(QImage::Format_RGB32),
                      picture, Precision{0, 5, 6, 5});
  }
}

// Inverting is undone by show: the picture comes back as without it.
TEST(ConvertRoundTripInverted, MonoAndGreyComeBackAsWithoutInverting) {
  TempFolder folder;
  const QImage picture = Pattern(13, 11);
  const std::string source = Save(folder, "source.png", picture);
  for (const auto& [format, bits] : {std::pair{"mono", 1}, std::pair{"grey4", 4}}) {
    SCOPED_TRACE(format);
    const QStringList encoding = {"--format", format, "--invert"};
    ASSERT_EQ(RunDisplaytools(
                  QStringList{"convert", Q(source), "--declare", "p", "-o", Q(folder / "text")} +
                  encoding)
                  .exitCode,
              0);
    ASSERT_EQ(RunDisplaytools(
                  QStringList{"show", Q(folder / "text"), "-o", Q(folder / "shown.png")} + encoding)
                  .exitCode,
              0);
    ExpectAtPrecision(QImage(Q(folder / "shown.png")).convertToFormat(QImage::Format_RGB32),
                      picture, Precision{bits});
  }
}

// The alpha formats come back as black over white by the picture's alpha at their
// precision, whatever its colours; inverted, as without inverting.
TEST(ConvertRoundTripThroughShow, AlphaFormatsComeBackAsTheirAlphaBlackOverWhite) {
  TempFolder folder;
  const QImage picture = Pattern(13, 11, QImage::Format_ARGB32);
  const std::string source = Save(folder, "source.png", picture);
  struct Kind {
    QStringList encoding;
    int bits;
  };
  for (const Kind& kind :
       {Kind{{"--format", "a1"}, 1}, Kind{{"--format", "a2", "--layout", "pages"}, 2},
        Kind{{"--format", "a4", "--layout", "columns", "--bit-order", "lsb", "--invert"}, 4},
        Kind{{"--format", "a8", "--binary"}, 8}}) {
    SCOPED_TRACE(kind.encoding.join(' ').toStdString());
    ASSERT_EQ(
        RunDisplaytools(QStringList{"convert", Q(source), "-o", Q(folder / "text")} + kind.encoding)
            .exitCode,
        0);
    const ProgramRun show = RunDisplaytools(
        QStringList{"show", Q(folder / "text"), "-o", Q(folder / "shown.png"), "--size", "13x11"} +
        kind.encoding);
    ASSERT_EQ(show.exitCode, 0) << show.err;
    const QImage shown = QImage(Q(folder / "shown.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), picture.size());
    const int top = (1 << kind.bits) - 1;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const int level = TopBits(qAlpha(picture.pixel(x, y)), kind.bits);
        const int grey = 255 - static_cast<int>(std::lround(level * 255.0 / top));
        ASSERT_EQ(shown.pixel(x, y), qRgb(grey, grey, grey)) << "at " << x << "," << y;
      }
    }
  }
}

// Red and blue swapped in the value come back as the colours themselves.
TEST(ConvertRoundTripThroughShow, BgrComesBackAsTheColours) {
  TempFolder folder;
  const QImage picture = Pattern(13, 11);
  const std::string source = Save(folder, "source.png", picture);
  struct Kind {
    QStringList encoding;
    Precision precision;
  };
  for (const Kind& kind :
       {Kind{{"--format", "rgb565", "--channel-order", "bgr", "--layout", "columns"},
             Precision{0, 5, 6, 5}},
        Kind{{"--format", "rgb332", "--channel-order", "bgr"}, Precision{0, 3, 3, 2}},
        Kind{{"--format", "argb8888", "--channel-order", "bgr", "--byte-order", "big"},
             Precision{0, 8, 8, 8}}}) {
    SCOPED_TRACE(kind.encoding.join(' ').toStdString());
    ASSERT_EQ(RunDisplaytools(
                  QStringList{"convert", Q(source), "--declare", "p", "-o", Q(folder / "text")} +
                  kind.encoding)
                  .exitCode,
              0);
    const ProgramRun show = RunDisplaytools(
        QStringList{"show", Q(folder / "text"), "-o", Q(folder / "shown.png")} + kind.encoding);
    ASSERT_EQ(show.exitCode, 0) << show.err;
    ExpectAtPrecision(QImage(Q(folder / "shown.png")).convertToFormat(QImage::Format_RGB32),
                      picture, kind.precision);
  }
}

}  // namespace
