#include "MaskPicture.h"

#include <QFileInfo>
#include <QImageReader>

#include "BitmapImage.h"
#include "BitmapPixels.h"
#include "BmpReader.h"
#include "FilePath.h"
#include "ImageArea.h"
#include "RowMaskEncoder.h"

namespace {

// The encoder reads the top-left 32 x 32 pixels; nothing beyond them is decoded.
constexpr bmp::Region kEncodedRegion{32, 32};

}  // namespace

std::variant<MaskPicture, bmp::Error> MaskPicture::Read(const QString& path) {
  // Anything but a regular file (a pipe nobody writes, a device) goes to the BMP
  // reader, which refuses it without opening it the blocking way.
  if (QFileInfo(path).isFile() && !BeginsWithBmpSignature(path)) {
    QImage image = QImageReader(path).read();
    if (!image.isNull()) return MaskPicture(std::move(image));
  }
  bmp::LoadResult loaded = bmp::LoadBmpFile(ToFilePath(path), kEncodedRegion);
  if (!loaded.Ok()) return *loaded.error;
  return MaskPicture(std::move(loaded.bitmap));
}

std::vector<std::string> MaskPicture::RowMasks() const {
  if (const auto* image = std::get_if<QImage>(&pixels_)) return EncodeRowMasks(ImageArea(*image));
  return EncodeRowMasks(bmp::BitmapPixels(std::get<bmp::Bitmap>(pixels_)));
}
