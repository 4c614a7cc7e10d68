#include "Converter.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "c_text/Provenance.h"
#include "common/Quoted.h"
#include "compose/PaintedArea.h"
#include "convert/Convert.h"
#include "convert/ConvertFrames.h"
#include "convert/PaletteFile.h"
#include "decode/DecodePicture.h"
#include "decode/PictureFrames.h"
#include "masks/Preview.h"
#include "masks/RowMaskEncoder.h"
#include "rgb565/Display.h"
#include "rgb565/Rgb565Text.h"
#include "words/BmpErrorText.h"
#include "words/CommandLineWords.h"
#include "words/ConvertOptionWords.h"
#include "words/PaletteErrorText.h"
#include "words/PictureErrors.h"
#include "words/ReportText.h"

PictureRegion MaskPreviewRegion() { return {kMaskPreviewSide, kMaskPreviewSide}; }

PictureRegion DisplayRegion() { return {kDisplayWidth, kDisplayHeight}; }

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

// The picture as decoded, alpha and all, so that its transparent parts show as such:
// the masks leave alpha aside, the preview need not.
ShownPixels Preview(const DecodedPicture& picture) {
  if (const auto* rgba = std::get_if<RgbaPicture>(&picture.Pixels())) {
    return {rgba->Width(), rgba->Height(), rgba->Bytes()};
  }
  return Shown(picture);
}

// A picture that cannot be converted, in the words of `displaytools convert`: the
// maskcraft preset reads as masks does, the rest as rgb565 does.
std::string PictureFailure(const std::string& name, const PictureError& error,
                           convert_options::Output output) {
  if (output == convert_options::Output::kMasks)
    return OneLine(ReportText(BmpErrorText(error.bmp)));
  const RunTimeError failure = PictureLoadError(name, error);
  return OneLine(NumberedErrorText(failure));
}

Rgb565Answer Created(const PaintedArea& area) { return {Rgb565Text(area), 0, {}, Shown(area)}; }

// The options read and the picture decoded for them (with --frames its frames, the first
// of them as the picture), or the one line of what failed.
struct ConvertInput {
  convert_options::ConvertOptions options;
  DecodedPicture picture;
  std::vector<PictureFrame> frames;
};

// --palette FILE's colours from the bytes the page was given for it, in the words of
// `displaytools convert`, which names the file as the page does; nothing to read for a
// named palette or auto.
std::optional<std::string> ReadPaletteFile(std::span<const std::uint8_t> paletteFile,
                                           convert_options::ConvertOptions& options,
                                           COLORREF defaultBackground) {
  if (!options.palette.file) return std::nullopt;
  const std::string& name = options.palette.name;
  auto read = ReadPaletteBytes(paletteFile, PaletteBackground(options, defaultBackground));
  if (const auto* error = std::get_if<PictureError>(&read)) {
    return OneLine(NumberedErrorText(PictureLoadError(name, *error)));
  }
  if (const auto* error = std::get_if<palette::PaletteError>(&read)) {
    return OneLine(PaletteErrorText(Quoted(name), *error));
  }
  const palette::Palette& colours = std::get<palette::Palette>(read);
  if (auto why = WhyPaletteNotTaken(options, colours, Quoted(name))) {
    return UsageErrorText(OptionFaultText(*why));
  }
  options.palette.colours = colours;
  return std::nullopt;
}

std::variant<ConvertInput, std::string> ReadConvertInput(std::span<const std::uint8_t> file,
                                                         const std::vector<std::string>& arguments,
                                                         const std::string& name,
                                                         std::span<const std::uint8_t> paletteFile,
                                                         COLORREF defaultBackground) {
  auto read = ReadOptions(arguments);
  if (auto* usage = std::get_if<std::string>(&read)) return std::move(*usage);
  auto& options = std::get<convert_options::ConvertOptions>(read);
  // The command line reads the palette before any picture, as an option's value.
  if (auto failure = ReadPaletteFile(paletteFile, options, defaultBackground)) return *failure;
  const DecodeRegion needed = NeededRegion(options);
  const PictureRegion region{needed.columns, needed.rows};
  ConvertInput input{std::move(options), {}, {}};
  if (input.options.frames) {
    auto frames = DecodePictureFramesBytes(file, region, *input.options.frames);
    if (const auto* error = std::get_if<PictureError>(&frames)) {
      return PictureFailure(name, *error, input.options.output);
    }
    input.frames = std::move(std::get<std::vector<PictureFrame>>(frames));
    input.picture = input.frames.front().picture;
  } else {
    // The maskcraft preset reads a file no other reader takes as a BMP, as masks does.
    const bool asMasks = input.options.output == convert_options::Output::kMasks;
    auto decoded =
        DecodePictureBytes(file, region, asMasks ? Unrecognised::kReadAsBmp : Unrecognised::kFail);
    if (const auto* error = std::get_if<PictureError>(&decoded)) {
      return PictureFailure(name, *error, input.options.output);
    }
    input.picture = std::move(std::get<DecodedPicture>(decoded));
  }
  if (auto why = WhyNotConvertible(input.picture, input.options)) {
    return Quoted(name) + ": " + UsageErrorText(OptionFaultText(*why));
  }
  return input;
}

}  // namespace

std::string MadeByLine(std::string_view command, const std::string& name,
                       const std::vector<std::string>& arguments, std::string_view lineEnd) {
  Provenance provenance{DISPLAYTOOLS_VERSION, {std::string(command), name}};
  provenance.arguments.insert(provenance.arguments.end(), arguments.begin(), arguments.end());
  return ProvenanceLine(provenance, lineEnd);
}

std::variant<convert_options::ConvertOptions, std::string> ReadOptions(
    const std::vector<std::string>& arguments) {
  auto read = convert_options::ReadConvertOptions(arguments);
  if (const auto* fault = std::get_if<convert_options::OptionFault>(&read)) {
    return UsageErrorText(OptionFaultText(*fault));
  }
  return std::get<convert_options::ConvertOptions>(std::move(read));
}

MasksAnswer Masks(std::span<const std::uint8_t> file) {
  const auto read = DecodePictureBytes(file, MaskPreviewRegion(), Unrecognised::kReadAsBmp);
  if (const auto* error = std::get_if<PictureError>(&read)) {
    return {{}, ReportText(BmpErrorText(error->bmp)), {}};
  }
  const DecodedPicture& picture = std::get<DecodedPicture>(read);
  return {MaskText(picture), {}, Preview(picture)};
}

Rgb565Answer Rgb565(std::span<const std::uint8_t> file, const std::string& name,
                    COLORREF background) {
  const auto read = DecodePictureBytes(file, DisplayRegion());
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

ConvertAnswer Convert(std::span<const std::uint8_t> file, const std::vector<std::string>& arguments,
                      const std::string& name, std::span<const std::uint8_t> paletteFile,
                      COLORREF defaultBackground) {
  auto input = ReadConvertInput(file, arguments, name, paletteFile, defaultBackground);
  if (auto* error = std::get_if<std::string>(&input)) return {{}, std::move(*error)};
  auto& [options, picture, frames] = std::get<ConvertInput>(input);
  // Every C text tells how it was made; raw bytes have no room, the two tools' texts are
  // exactly theirs.
  const bool text = options.output == convert_options::Output::kCText ||
                    options.output == convert_options::Output::kXbm;
  const std::string madeBy =
      text ? MadeByLine("convert", name, arguments, options.style.lineEnd) : std::string();
  if (options.frames) {
    return {madeBy + ConvertedFrames(frames, name, options, defaultBackground), {}};
  }
  return {madeBy + ConvertedText(std::move(picture), options, defaultBackground), {}};
}

ConvertPreviewAnswer ConvertPreview(std::span<const std::uint8_t> file,
                                    const std::vector<std::string>& arguments,
                                    const std::string& name,
                                    std::span<const std::uint8_t> paletteFile,
                                    COLORREF defaultBackground) {
  auto input = ReadConvertInput(file, arguments, name, paletteFile, defaultBackground);
  if (auto* error = std::get_if<std::string>(&input)) return {{}, std::move(*error)};
  const auto& [options, picture, frames] = std::get<ConvertInput>(input);
  return {Shown(ShownConversion(picture, options, defaultBackground)), {}};
}
