#include "convert/PaletteFile.h"

#include <algorithm>
#include <string_view>

#include "compose/PlacedArea.h"
#include "convert_options/OptionTable.h"
#include "decode/DecodePicture.h"
#include "palette/ReadPalette.h"

namespace {

// The picture's rows composed a band at a time as they are asked for, in order, so that a
// large picture's colours are counted without its area held beside it.
class ComposedRows : public PictureArea {
 public:
  ComposedRows(const DecodedPicture& picture, COLORREF background)
      : area_(picture, picture.Width(), picture.Height(), ScaleChoices{}, background),
        band_(0, 0, background) {}
  int Width() const override { return area_.Width(); }
  int Height() const override { return area_.Height(); }
  COLORREF ColorAt(int x, int y) const override {
    const COLORREF* row = Row(y);
    return row == nullptr || x < 0 || x >= Width() ? kInvalidColor : row[x];
  }
  const COLORREF* Row(int y) const override {
    if (y < 0 || y >= Height()) return nullptr;
    if (y < top_ || y >= top_ + band_.Height()) {
      constexpr int kBandRows = 64;
      top_ = y;
      band_ = area_.Rows(y, std::min(kBandRows, Height() - y));
    }
    return band_.Row(y - top_);
  }

 private:
  PlacedArea area_;
  mutable PaintedArea band_;
  mutable int top_ = 0;
};

}  // namespace

COLORREF PaletteBackground(const convert_options::ConvertOptions& options,
                           COLORREF defaultBackground) {
  return options.backgroundGiven ? options.background : defaultBackground;
}

std::variant<palette::Palette, palette::PaletteError> PaletteOfPictureFile(
    const DecodedPicture& picture, COLORREF background) {
  return palette::PaletteOfPicture(ComposedRows(picture, background));
}

PaletteFileReading ReadPaletteBytes(std::span<const std::uint8_t> bytes, COLORREF background) {
  auto decoded = DecodePictureBytes(bytes, kWholePicture);
  if (const auto* picture = std::get_if<DecodedPicture>(&decoded)) {
    auto read = PaletteOfPictureFile(*picture, background);
    if (auto* error = std::get_if<palette::PaletteError>(&read)) return std::move(*error);
    return std::get<palette::Palette>(std::move(read));
  }
  const PictureError& error = std::get<PictureError>(decoded);
  if (error.fault != PictureFault::kUnrecognised) return error;
  auto read = palette::ReadPaletteText(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (auto* fault = std::get_if<palette::PaletteError>(&read)) return std::move(*fault);
  return std::get<palette::Palette>(std::move(read));
}

std::optional<convert_options::OptionFault> WhyPaletteNotTaken(
    const convert_options::ConvertOptions& options, const palette::Palette& colours,
    const std::string& fileName) {
  const int most = convert_options::MostPaletteColours(options);
  if (colours.Size() > most) {
    return convert_options::PaletteTooLarge{
        fileName, colours.Size(),
        convert_options::RowOf(convert_options::Option::kFormat).current(options), most};
  }
  if (convert_options::PlanesOf(options) == convert_options::Planes::kTricolour &&
      colours.Size() != 3) {
    return convert_options::PlanesNotTricolour{fileName, colours.Size()};
  }
  return std::nullopt;
}
