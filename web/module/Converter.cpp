#include "Converter.h"

#include <optional>

#include "bmp/BitmapPixels.h"
#include "bmp/BmpReader.h"
#include "masks/ReportText.h"
#include "masks/RowMaskEncoder.h"
#include "rgb565/Display.h"
#include "rgb565/PictureErrors.h"
#include "rgb565/Rgb565Text.h"
#include "rgba/PaintedArea.h"

namespace {

// maskcraft's preview holds the top-left 62 x 62 pixels; the encoder reads 32 x 32 of them.
constexpr bmp::Region kPreviewRegion{62, 62};
constexpr bmp::Region kDisplayRegion{kDisplayWidth, kDisplayHeight};

std::string MaskText(const PixelSource& picture) {
  std::string text;
  for (const std::string& line : EncodeRowMasks(picture)) {
    text += line;
    text += '\n';
  }
  return text;
}

ShownPixels Shown(const PictureArea& area) {
  ShownPixels shown{area.Width(), area.Height(), {}};
  shown.rgba.reserve(static_cast<std::size_t>(area.Width()) *
                     static_cast<std::size_t>(area.Height()) * 4u);
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x) {
      const COLORREF color = area.ColorAt(x, y);
      shown.rgba.insert(shown.rgba.end(), {RedOf(color), GreenOf(color), BlueOf(color), 0xFF});
    }
  }
  return shown;
}

// The decoded corner of a BMP file as an area of its own size.
class StoredCorner : public PictureArea {
 public:
  explicit StoredCorner(const bmp::Bitmap& bitmap) : bitmap_(bitmap) {}
  int Width() const override { return bitmap_.StoredWidth(); }
  int Height() const override { return bitmap_.StoredHeight(); }
  COLORREF ColorAt(int x, int y) const override { return bitmap_.ColorAt(x, y); }

 private:
  const bmp::Bitmap& bitmap_;
};

Rgb565Answer Failed(const RunTimeError& error) {
  Rgb565Answer answer;
  answer.errorNumber = ToInt(error.number);
  answer.error = error.text;
  return answer;
}

Rgb565Answer Created(const PaintedArea& area) { return {Rgb565Text(area), 0, {}, Shown(area)}; }

}  // namespace

MasksAnswer MasksOfBmpFile(std::span<const std::uint8_t> file) {
  const bmp::LoadResult loaded = bmp::DecodeBmp(file, kPreviewRegion);
  if (!loaded.Ok()) return {{}, ReportText(bmp::ErrorMessage(*loaded.error)), {}};
  return {MaskText(bmp::BitmapPixels(loaded.bitmap)), {}, Shown(StoredCorner(loaded.bitmap))};
}

MasksAnswer MasksOfPicture(const RgbaPicture& picture) { return {MaskText(picture), {}, {}}; }

Rgb565Answer Rgb565OfBmpFile(std::span<const std::uint8_t> file, const std::string& name,
                             COLORREF background) {
  const bmp::LoadResult loaded = bmp::DecodeBmp(file, kDisplayRegion);
  if (!loaded.Ok()) return Failed(BmpPictureError(name, *loaded.error));
  PaintedArea area(kDisplayWidth, kDisplayHeight, background);
  area.DrawOpaque(bmp::BitmapPixels(loaded.bitmap));
  return Created(area);
}

Rgb565Answer Rgb565OfPicture(const RgbaPicture& picture, COLORREF background) {
  PaintedArea area(kDisplayWidth, kDisplayHeight, background);
  area.DrawOver(picture);
  return Created(area);
}

Rgb565Answer Rgb565OfUnreadablePicture(const std::string& name, const std::string& detail) {
  return Failed(UnrecognisedPictureError(name, detail));
}

Rgb565Answer Rgb565OfTooLargePicture(const std::string& name, std::int64_t width,
                                     std::int64_t height) {
  return Failed(TooLargePictureError(name, width, height));
}
