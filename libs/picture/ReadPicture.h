#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <string>
#include <variant>

#include "bmp/Bitmap.h"
#include "bmp/BmpError.h"
#include "bmp/Region.h"
#include "common/PixelSource.h"

// The top-left corner of a picture file, as whichever reader read it.
class PictureCorner : public PixelSource {
 public:
  explicit PictureCorner(bmp::Bitmap bitmap) : pixels_(std::move(bitmap)) {}
  explicit PictureCorner(QImage image) : pixels_(std::move(image)) {}

  // True for a picture without pixels, such as an empty BMP file.
  bool Empty() const;
  // kInvalidColor outside the corner that was read, as outside any picture.
  COLORREF ColorAt(int x, int y) const override;
  // The corner as Qt shows it: a picture of another format exactly as Qt read it
  // (alpha, pixel ratio and all), a BMP file's pixels opaque. Null when the picture
  // is empty or there is no memory for the copy.
  QImage Image() const;

 private:
  std::variant<bmp::Bitmap, QImage> pixels_;
};

// Why a picture file could not be read.
enum class PictureFault {
  kNotFound,
  kFolder,
  kNotRegularFile,  // a pipe or a device, which could block or never end
  kUnreadable,      // a regular file that cannot be opened, e.g. no read access
  kBmp,             // the BMP reader refused it: bmp says why
  kUnrecognised,    // no reader took it: detail is Qt's text
  kTooLarge,        // another format, larger than kPictureMemoryLimitMiB: size says how large
};

struct PictureError {
  PictureFault fault = PictureFault::kUnrecognised;
  std::string detail;  // the system's or Qt's words, where there are any
  bmp::Error bmp{};    // for kBmp
  QSize size;          // for kTooLarge
};

// What becomes of a file that no reader takes, or that is no regular file.
enum class Unrecognised {
  kFail,       // its own fault
  kReadAsBmp,  // the BMP reader's verdict, as maskcraft reads every file as a BMP
};

// The one way from a picture file to pixels. A file that begins with "BM" goes to the
// project's BMP reader, so that every tool sees a BMP file's colours alike; any other
// file to Qt's image readers (PNG, GIF, JPEG, ...). Only corner is decoded where the
// reader can, and only corner is kept. The path is checked once to name a regular
// file before anything opens it, so no path blocks, and the file is opened once to
// tell its kind.
[[nodiscard]] std::variant<PictureCorner, PictureError> ReadPicture(
    const QString& path, bmp::Region corner, Unrecognised unrecognised = Unrecognised::kFail);

// Lets Qt's image readers allocate up to kPictureMemoryLimitMiB (rgb565/PictureErrors.h),
// where Qt's own default stops at 8192 x 8192; larger pictures are kTooLarge. The limit is the
// whole process's: each program sets it once in main, before it reads a picture.
void SetPictureMemoryLimit();
