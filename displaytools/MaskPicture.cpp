#include "MaskPicture.h"

#include <QFile>
#include <QImageReader>

#include "BitmapArea.h"
#include "BmpReader.h"
#include "ImageArea.h"
#include "RowMaskEncoder.h"

namespace {

bool BeginsLikeBmp(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.read(2) == "BM";
}

}  // namespace

std::variant<MaskPicture, bmp::Error> MaskPicture::Read(const QString& path) {
  if (!BeginsLikeBmp(path)) {
    QImage image = QImageReader(path).read();
    if (!image.isNull()) return MaskPicture(std::move(image));
  }
  bmp::LoadResult loaded = bmp::LoadBmpFile(QFile::encodeName(path).toStdString());
  if (!loaded.Ok()) return *loaded.error;
  return MaskPicture(std::move(loaded.bitmap));
}

std::vector<std::string> MaskPicture::RowMasks() const {
  if (const auto* image = std::get_if<QImage>(&pixels_)) return EncodeRowMasks(ImageArea(*image));
  return EncodeRowMasks(bmp::BitmapArea(std::get<bmp::Bitmap>(pixels_)));
}
