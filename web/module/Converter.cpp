#include "Converter.h"

#include <variant>

#include "bmp/BmpError.h"
#include "compose/PaintedArea.h"
#include "decode/DecodePicture.h"
#include "masks/Preview.h"
#include "masks/RowMaskEncoder.h"
#include "rgb565/Display.h"
#include "rgb565/Rgb565Text.h"
#include "words/BmpErrorText.h"
#include "words/PictureErrors.h"
#include "words/ReportText.h"

bmp::Region MaskPreviewRegion() { return {kMaskPreviewSide, kMaskPreviewSide}; }

bmp::Region DisplayRegion() { return {kDisplayWidth, kDisplayHeight}; }

namespace {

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

Rgb565Answer Created(const PaintedArea& area) { return {Rgb565Text(area), 0, {}, Shown(area)}; }

}  // namespace

MasksAnswer Masks(std::span<const std::uint8_t> file, const OtherFormatDecoder* browser) {
  const auto read =
      DecodePictureBytes(file, MaskPreviewRegion(), browser, Unrecognised::kReadAsBmp);
  if (const auto* error = std::get_if<PictureError>(&read)) {
    return {{}, ReportText(BmpErrorText(error->bmp)), {}};
  }
  const DecodedPicture& picture = std::get<DecodedPicture>(read);
  return {MaskText(picture), {}, picture.HasAlpha() ? ShownPixels{} : Shown(picture)};
}

Rgb565Answer Rgb565(std::span<const std::uint8_t> file, const OtherFormatDecoder* browser,
                    const std::string& name, COLORREF background) {
  const auto read = DecodePictureBytes(file, DisplayRegion(), browser);
  if (const auto* error = std::get_if<PictureError>(&read)) {
    const RunTimeError failure = PictureLoadError(name, *error);
    return {{}, ToInt(failure.number), failure.text, {}};
  }
  return Created(
      Compose(std::get<DecodedPicture>(read), kDisplayWidth, kDisplayHeight, background));
}

Rgb565Answer Rgb565OfBackground(COLORREF background) {
  return Created(Compose(DecodedPicture(), kDisplayWidth, kDisplayHeight, background));
}
