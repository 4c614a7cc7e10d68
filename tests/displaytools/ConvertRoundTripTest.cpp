// convert, then show with the same encoding: the area comes back at the format's
// precision, for every format, layout and order. The precision is worked out here from
// the source picture (luminance, threshold, top bits), apart from the engine.
#include <gtest/gtest.h>

#include <QImage>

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

struct Format {
  const char* name;
  Precision precision;
  int bitsPerPixel;
};

const Format kFormats[] = {
    {"mono", {1}, 1},
    {"grey2", {2}, 2},
    {"grey4", {4}, 4},
    {"grey8", {8}, 8},
    {"rgb332", {0, 3, 3, 2}, 8},
    {"rgb444", {0, 4, 4, 4}, 16},
    {"rgb565", {0, 5, 6, 5}, 16},
    {"rgb666", {0, 6, 6, 6}, 24},
    {"rgb888", {0, 8, 8, 8}, 24},
    {"argb8888", {0, 8, 8, 8}, 32},
};

struct RoundTripCase {
  std::string name;
  QStringList encoding;  // the options both commands take
  Precision precision;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

// Every format with each layout it has, and each order that applies to it.
std::vector<RoundTripCase> AllCases() {
  std::vector<RoundTripCase> cases;
  for (const Format& format : kFormats) {
    const QStringList base = {"--format", format.name};
    const auto add = [&](const std::string& suffix, const QStringList& more) {
      cases.push_back({std::string(format.name) + "_" + suffix, base + more, format.precision});
    };
    for (const char* layout : {"rows", "columns"}) {
      if (format.bitsPerPixel < 8) {
        add(std::string(layout) + "_msb", {"--layout", layout, "--bit-order", "msb"});
        add(std::string(layout) + "_lsb", {"--layout", layout, "--bit-order", "lsb"});
      } else if (format.bitsPerPixel > 8) {
        add(std::string(layout) + "_little", {"--layout", layout, "--byte-order", "little"});
        add(std::string(layout) + "_big", {"--layout", layout, "--byte-order", "big"});
      } else {
        add(layout, {"--layout", layout});
      }
    }
    if (format.bitsPerPixel < 8) add("pages", {"--layout", "pages"});
  }
  return cases;
}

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

class ConvertRoundTrip : public testing::TestWithParam<RoundTripCase> {
 protected:
  // convert with the case's encoding and more, then show with the same encoding and
  // showMore: the picture show draws.
  QImage RoundTrip(const QStringList& more, const QStringList& showMore) {
    const ProgramRun convert = RunDisplaytools(
        QStringList{"convert", Q(source_), "-o", Q(folder_ / "text")} + GetParam().encoding + more);
    EXPECT_EQ(convert.exitCode, 0) << convert.err;
    const ProgramRun show =
        RunDisplaytools(QStringList{"show", Q(folder_ / "text"), "-o", Q(folder_ / "shown.png")} +
                        GetParam().encoding + showMore);
    EXPECT_EQ(show.err, "");
    EXPECT_EQ(show.exitCode, 0);
    return QImage(Q(folder_ / "shown.png")).convertToFormat(QImage::Format_RGB32);
  }

  TempFolder folder_;
  // Odd on both sides: rows, columns and pages end inside a byte.
  QImage picture_ = Pattern(13, 11);
  std::string source_ = Save(folder_, "source.png", picture_);
};

// The declaration tells show the size.
TEST_P(ConvertRoundTrip, DeclaredText) {
  ExpectAtPrecision(RoundTrip({"--declare", "picture"}, {}), picture_, GetParam().precision);
}

TEST_P(ConvertRoundTrip, PlainTextAndRawBytesWithTheSize) {
  for (const QStringList& output : {QStringList{}, QStringList{"--binary"}}) {
    SCOPED_TRACE(output.join(' ').toStdString());
    ExpectAtPrecision(RoundTrip(output, QStringList{"--size", "13x11"} + output), picture_,
                      GetParam().precision);
  }
}

std::string CaseName(const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(, ConvertRoundTrip, testing::ValuesIn(AllCases()), CaseName);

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

}  // namespace
