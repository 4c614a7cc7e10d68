#include "ExpectedOutput.h"

#include <QImageReader>

#include "bmp/BitmapPixels.h"
#include "bmp/BmpReader.h"
#include "masks/RowMaskEncoder.h"
#include "picture/DisplayArea.h"
#include "picture/PictureLoader.h"
#include "qtbridge/ImageArea.h"
#include "rgb565/WriteRgb565Stream.h"

namespace {

std::vector<std::string> EncodedLines(const std::string& path, MaskReader reader) {
  if (reader == MaskReader::kQt) {
    const QImage image = QImageReader(QString::fromStdString(path)).read();
    if (image.isNull()) return {"<Qt cannot read " + path + ">"};
    return EncodeRowMasks(ImageArea(image));
  }
  const bmp::LoadResult loaded = bmp::LoadBmpFile(path);
  if (!loaded.Ok()) return {"<the BMP reader refuses " + path + ">"};
  return EncodeRowMasks(bmp::BitmapPixels(loaded.bitmap));
}

}  // namespace

std::string ExpectedMasks(const std::string& path, MaskReader reader, const std::string& lineEnd) {
  std::string text;
  for (const std::string& line : EncodedLines(path, reader)) text += line + lineEnd;
  return text;
}

WriterOutput ExpectedRgb565(const std::string& path, QColor background) {
  const PictureLoadResult loaded = LoadPicture(QString::fromStdString(path));
  if (loaded.error) {
    return {"<panelcast cannot load " + path + ": " + loaded.error->text + ">", false, ""};
  }
  const QImage area = ComposeDisplayArea(loaded.picture, background);
  TempFolder scratch;
  if (const auto error = WriteRgb565Stream(scratch / "expected.c", ImageArea(area))) {
    return {"<the writer failed: " + error->text + ">", false, ""};
  }
  return {ReadFile(scratch / "expected.c"), std::filesystem::exists(scratch / "expected.c_2"),
          ReadFile(scratch / "expected.c_2")};
}
