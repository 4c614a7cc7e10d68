// convert's output read back by readers that know nothing of it: Qt's PBM, PGM, PPM and
// XBM readers, and ffmpeg's raw video formats. Each pixel is held to what the test
// works out from the source picture itself: the luminance and the narrowing of
// docs/formats.md, written out in ConvertSupport.h.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <functional>
#include <string>

#include "ConvertSupport.h"
#include "Pictures.h"
#include "RunDisplaytools.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Odd on both sides, so that rows end inside a byte; the area is larger still, so
// that the background shows at the right and the bottom.
constexpr int kPictureWidth = 37;
constexpr int kPictureHeight = 23;
constexpr int kAreaWidth = 45;
constexpr int kAreaHeight = 26;
const QString kSize = QStringLiteral("45x26");
const QString kBackground = QStringLiteral("336699");

// The area's colour at x, y: the picture where it reaches, else the background.
QRgb AreaColor(const QImage& picture, int x, int y) {
  if (x < picture.width() && y < picture.height()) return picture.pixel(x, y);
  return qRgb(0x33, 0x66, 0x99);
}

// Whether the reader's pixel shows what the area's colour gives in the format.
using Matches = std::function<bool(QRgb area, QRgb read)>;

bool SetIsBlack(QRgb area, QRgb read) {
  const bool set = Luminance(area) < 128;
  return read == (set ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
}
bool GreyIsLuminance(QRgb area, QRgb read) {
  const int grey = Luminance(area);
  return read == qRgb(grey, grey, grey);
}
bool SameColor(QRgb area, QRgb read) { return qRgb(qRed(area), qGreen(area), qBlue(area)) == read; }
bool SameRgb565(QRgb area, QRgb read) {
  return TopBits(qRed(read), 5) == TopBits(qRed(area), 5) &&
         TopBits(qGreen(read), 6) == TopBits(qGreen(area), 6) &&
         TopBits(qBlue(read), 5) == TopBits(qBlue(area), 5);
}

// Every pixel of read against the area; the first that differs is named.
void ExpectArea(const QImage& read, const QImage& picture, const Matches& matches) {
  ASSERT_EQ(read.size(), QSize(kAreaWidth, kAreaHeight));
  for (int y = 0; y < kAreaHeight; ++y) {
    for (int x = 0; x < kAreaWidth; ++x) {
      const QRgb area = AreaColor(picture, x, y);
      const QRgb got = read.pixel(x, y) | 0xFF000000u;
      ASSERT_TRUE(matches(area, got))
          << "at " << x << "," << y << ": area " << std::hex << area << ", read " << got;
    }
  }
}

class Readers : public testing::Test {
 protected:
  // The bytes or text convert writes for the test's picture with these options, the
  // area's size and background after them, as a preset starts afresh.
  std::string Converted(const QStringList& options) {
    const fs::path out = folder_ / "converted";
    const ProgramRun run =
        RunDisplaytools(QStringList{"convert", Q(source_), "-o", Q(out)} + options +
                        QStringList{"--size", kSize, "--background", kBackground});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
    return ReadFile(out);
  }

  TempFolder folder_;
  QImage picture_ = Pattern(kPictureWidth, kPictureHeight);
  std::string source_ = Save(folder_, "source.png", picture_);
};

// The packed bytes of mono rows msb, grey8 and rgb888 big are the rasters of the
// binary netpbm files.
TEST_F(Readers, NetpbmFilesAroundTheBinaryOutputReadAsTheArea) {
  const std::string size = std::to_string(kAreaWidth) + " " + std::to_string(kAreaHeight) + "\n";
  const struct {
    const char* name;
    QStringList options;
    std::string header;
    Matches matches;
  } cases[] = {
      {"pbm",
       {"--format", "mono", "--layout", "rows", "--bit-order", "msb", "--binary"},
       "P4\n" + size,
       SetIsBlack},
      {"pgm", {"--format", "grey8", "--binary"}, "P5\n" + size + "255\n", GreyIsLuminance},
      {"ppm",
       {"--format", "rgb888", "--byte-order", "big", "--binary"},
       "P6\n" + size + "255\n",
       SameColor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder_ / (std::string("area.") + c.name);
    WriteFile(file, c.header + Converted(c.options));
    QImage read;
    ASSERT_TRUE(read.load(Q(file), c.name));
    ExpectArea(read, picture_, c.matches);
  }
}

TEST_F(Readers, TheXbmPresetIsAnXbmFile) {
  const fs::path file = folder_ / "area.xbm";
  WriteFile(file, Converted({"--preset", "xbm"}));
  QImage read;
  ASSERT_TRUE(read.load(Q(file), "xbm"));
  ExpectArea(read.convertToFormat(QImage::Format_RGB32), picture_, SetIsBlack);
}

// ffmpeg's raw video: the input's pixel format, and the output's it converts to.
TEST_F(Readers, FfmpegReadsTheRawBytes) {
  const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (ffmpeg.isEmpty()) GTEST_SKIP() << "ffmpeg is not installed (scripts/deps installs it)";
  const struct {
    const char* name;
    QStringList options;
    QString rawFormat;
    QString outputFormat;
    Matches matches;
  } cases[] = {
      {"rgb565 little", {"--format", "rgb565", "--binary"}, "rgb565le", "rgb24", SameRgb565},
      {"rgb565 big",
       {"--format", "rgb565", "--byte-order", "big", "--binary"},
       "rgb565be",
       "rgb24",
       SameRgb565},
      // monow: 0 white, 1 black, the first pixel in the highest bit.
      {"mono", {"--format", "mono", "--binary"}, "monow", "gray", SetIsBlack},
      {"grey8", {"--format", "grey8", "--binary"}, "gray", "gray", GreyIsLuminance},
      {"rgb888 big",
       {"--format", "rgb888", "--byte-order", "big", "--binary"},
       "rgb24",
       "rgb24",
       SameColor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(folder_ / "in.bin", Converted(c.options));
    QProcess process;
    process.start(ffmpeg, {"-v", "error", "-y", "-f", "rawvideo", "-pixel_format", c.rawFormat,
                           "-video_size", kSize, "-i", Q(folder_ / "in.bin"), "-f", "rawvideo",
                           "-pix_fmt", c.outputFormat, Q(folder_ / "out.raw")});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const std::string out = ReadFile(folder_ / "out.raw");
    const bool grey = c.outputFormat == "gray";
    const int bytesPerPixel = grey ? 1 : 3;
    ASSERT_EQ(out.size(), static_cast<std::size_t>(kAreaWidth * kAreaHeight * bytesPerPixel));
    QImage read(kAreaWidth, kAreaHeight, QImage::Format_RGB32);
    for (int y = 0; y < kAreaHeight; ++y) {
      for (int x = 0; x < kAreaWidth; ++x) {
        const auto at = static_cast<std::size_t>((y * kAreaWidth + x) * bytesPerPixel);
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(out[at + i]); };
        read.setPixel(x, y,
                      grey ? qRgb(byte(0), byte(0), byte(0)) : qRgb(byte(0), byte(1), byte(2)));
      }
    }
    ExpectArea(read, picture_, c.matches);
  }
}

}  // namespace
