// The same PNG, GIF and JPEG files give the same bytes on every system the programs are
// built for: the digests below are the Linux build's output, and the Windows build,
// with Qt's own readers compiled in, must match them.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include <ostream>
#include <string>

#include "RunDisplaytools.h"
#include "TempFolder.h"
#include "common/PathText.h"

namespace {

struct FormatCase {
  std::string file;
  std::string masksSha256;
  std::string rgb565Sha256;
};

// tests/displaytools/formats/make-pictures made the pictures.
const FormatCase kCases[] = {
    {"pattern.png", "e0b05b434df301dc3f7aa959dcf539bad1a2645a1227212515553957162362e4",
     "e8229e92ab60d28a3b54b76890768fd571c8d299221d9458cedcfa27da4f13e8"},
    {"pattern.gif", "09375a6c240221688b409e43a699685dfa98ff5f783a9d826b0d76e68b7d95cf",
     "818640f28881d6e25fbcf7f197ffba3fc153c751a8859a373dad02b7c49e6c8e"},
    {"pattern.jpg", "ab0c5afa67ea4a18266dd8f453f63a8d4d3c103b2001504b282574515a4295be",
     "47959d8332261a43d984bb2e68c9880dc8113bef8618a8a0341752888ebc412f"},
};

void PrintTo(const FormatCase& formatCase, std::ostream* out) { *out << formatCase.file; }

std::string Sha256(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string Name(const testing::TestParamInfo<FormatCase>& info) {
  return info.param.file.substr(info.param.file.find('.') + 1);
}

class Formats : public testing::TestWithParam<FormatCase> {
 protected:
  QString picture_ = QString::fromStdString(DISPLAYTOOLS_FORMATS_DIR "/" + GetParam().file);
};

TEST_P(Formats, MasksGiveTheLinuxBytes) {
  const ProgramRun run = RunDisplaytools({"masks", picture_});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Sha256(QByteArray::fromStdString(run.out)), GetParam().masksSha256);
}

// The background is given: where the picture does not reach, the default is the system's
// button face on Windows, which the user's colour scheme (or Wine's) chooses.
TEST_P(Formats, Rgb565GivesTheLinuxBytes) {
  TempFolder output;
  const QString file = QString::fromStdString(PathText(output / "out.c"));
  const ProgramRun run =
      RunDisplaytools({"rgb565", picture_, "-o", file, "--no-companion", "--background", "F0F0F0"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(Sha256(written.readAll()), GetParam().rgb565Sha256);
}

INSTANTIATE_TEST_SUITE_P(PngGifJpeg, Formats, testing::ValuesIn(kCases), Name);

}  // namespace
