#include "PaletteInput.h"

#include <string>
#include <variant>

#include "InputFile.h"
#include "QuietStandardError.h"
#include "common/PathText.h"
#include "common/Quoted.h"
#include "convert/PaletteFile.h"
#include "decode/DecodePicture.h"
#include "palette/ReadPalette.h"
#include "rgb565/DefaultBackground.h"
#include "words/CommandLineWords.h"
#include "words/ConvertOptionWords.h"
#include "words/PaletteErrorText.h"
#include "words/PictureErrors.h"

namespace {

using ReadColours = std::variant<palette::Palette, Failure>;

ReadColours FromReading(const std::string& name,
                        std::variant<palette::Palette, palette::PaletteError> reading) {
  if (auto* error = std::get_if<palette::PaletteError>(&reading)) {
    return Failure::Because(PaletteErrorText(name, *error));
  }
  return std::get<palette::Palette>(std::move(reading));
}

// A picture's colours, else the text of a file that no picture reader takes.
ReadColours ColoursOf(const std::string& path, COLORREF background) {
  const std::string name = Quoted(path);
  auto decoded = [&] {
    const QuietStandardError quiet(true);
    return DecodePictureFile(PathFromText(path), kWholePicture);
  }();
  if (const auto* picture = std::get_if<DecodedPicture>(&decoded)) {
    return FromReading(name, PaletteOfPictureFile(*picture, background));
  }
  const PictureError& error = std::get<PictureError>(decoded);
  if (error.fault != PictureFault::kUnrecognised) {
    return Failure::FromRunTimeError(PictureLoadError(PathText(PathFromText(path)), error));
  }
  // One byte more than a palette text may hold, so that the reader refuses a longer one.
  const auto text = ReadInputFile(path, palette::kMaxPaletteTextBytes + 1);
  if (const auto* fault = std::get_if<InputFileFault>(&text)) {
    return Failure::Because(CannotRead(path, *fault));
  }
  return FromReading(name, palette::ReadPaletteText(std::get<std::string>(text)));
}

}  // namespace

std::optional<Failure> ReadPaletteArgument(convert_options::ConvertOptions& options) {
  if (!options.palette.file) return std::nullopt;
  auto read = ColoursOf(options.palette.name, PaletteBackground(options, DefaultBackground()));
  if (auto* failure = std::get_if<Failure>(&read)) return std::move(*failure);
  const palette::Palette& colours = std::get<palette::Palette>(read);
  if (auto why = WhyPaletteNotTaken(options, colours, Quoted(options.palette.name))) {
    return Failure::OfUsage(UsageErrorText(OptionFaultText(*why)));
  }
  options.palette.colours = colours;
  return std::nullopt;
}
