#include "ShowCommand.h"

#include "common/CodePoint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "ArraySheet.h"
#include "ArraysDrawing.h"
#include "CommandOutput.h"
#include "EnlargedPicture.h"
#include "InputFile.h"
#include "OutputOverInput.h"
#include "PaletteInput.h"
#include "PictureFile.h"
#include "common/Quoted.h"
#include "compress/Compress.h"
#include "compressed_text/ReadStoredArrays.h"
#include "font/DrawText.h"
#include "font/GlyphSetText.h"
#include "font/ReadGlyphSet.h"
#include "formats/Encode.h"
#include "formats/FormatArrays.h"
#include "formats/FormatText.h"
#include "formats/FramesText.h"
#include "shown_text/ShownText.h"

namespace {

// A sheet of arrays takes as many pixels as a drawn text may (font/DrawText.h), 256 MB.
constexpr std::int64_t kMostSheetPixels = font::kMaxTextPicturePixels;

constexpr std::string_view kColoursTakeMono = "--colours draws outputs of 1 bit a pixel";

// A bit as the panel shows it, with --colours: a set bit is ON whatever --invert made it.
COLORREF Of(const MonoColours& colours, bool set) { return set ? colours.on : colours.off; }

COLORREF FromRgb(std::uint32_t rgb) {
  return MakeColorRef(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb));
}

}  // namespace

std::variant<Drawing, Failure> ShowCommand::ToolText(const std::string& text) const {
  const std::string textName = TextInput(job_.text).NameInMessages();
  const auto read = ReadShownText(text);
  if (const auto* error = std::get_if<ShownTextError>(&read)) {
    return Failure::Because(textName + ": " + error->text);
  }
  const ShownPicture& picture = std::get<ShownPicture>(read);
  if (job_.colours && !picture.mono) {
    return Failure::OfUsage(std::string(kColoursTakeMono).append(", and ") + textName +
                            " is an RGB565 stream.");
  }
  for (const std::string& warning : picture.warnings) {
    std::fputs(("displaytools: " + textName + ": " + warning + "\n").c_str(), stderr);
  }
  Drawing drawing{picture.width, picture.height, {}};
  drawing.pixels.reserve(picture.pixels.size());
  for (const std::uint32_t rgb : picture.pixels) {
    // A mask's set bit is black.
    drawing.pixels.push_back(job_.colours ? Of(*job_.colours, rgb == 0) : FromRgb(rgb));
  }
  return drawing;
}

std::variant<Drawing, Failure> ShowCommand::FormatText(const std::string& text) const {
  const convert_options::ConvertOptions& options = *job_.format;
  const std::string textName = TextInput(job_.text).NameInMessages();
  // One frame of a header of frames; without --frame its frames are arrays as any.
  if (job_.frame && options.output != convert_options::Output::kBinary &&
      formats::IsFramesText(text)) {
    return OneFrame(text);
  }
  if (job_.frame && *job_.frame != 1) {
    return Failure::Because(textName + " holds 1 frame, counted from 1: there is no frame " +
                            std::to_string(*job_.frame));
  }
  if (DrawnByArrays(options)) {
    if (job_.colours) {
      return Failure::OfUsage(std::string(kColoursTakeMono).append(", and --format ") +
                              std::string(formats::FactsOf(options.encoding.format).name) +
                              " is drawn in its own colours.");
    }
    // --binary --compress holds one array alone, the values.
    std::string bytes = text;
    if (options.output == convert_options::Output::kBinary && options.Compresses()) {
      auto decoded = StoredBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
      if (const auto* why = std::get_if<std::string>(&decoded)) {
        return Failure::Because(textName + ": " + *why);
      }
      const auto& values = std::get<std::vector<std::uint8_t>>(decoded);
      bytes.assign(values.begin(), values.end());
    }
    auto drawings = ArraysDrawings(bytes, options, textName);
    if (auto* failure = std::get_if<Failure>(&drawings)) return std::move(*failure);
    auto& sheet = std::get<std::vector<NamedDrawing>>(drawings);
    if (sheet.size() == 1) return std::move(sheet.front().drawing);
    return SheetDrawing(sheet, textName);
  }
  if (options.output == convert_options::Output::kBinary) {
    formats::ReadBytes read;
    read.bytes.assign(text.begin(), text.end());
    if (options.Compresses()) {
      auto decoded = StoredBytes(read.bytes);
      if (const auto* why = std::get_if<std::string>(&decoded)) {
        return Failure::Because(textName + ": " + *why);
      }
      read.bytes = std::move(std::get<std::vector<std::uint8_t>>(decoded));
    }
    return ArrayDrawing(read, textName);
  }
  // A compressed array tells its scheme itself, and is decoded as the firmware decodes it.
  auto fromText =
      compressed_text::ReadStoredArrays(text, options.encoding, options.placement.bytes);
  if (const auto* error = std::get_if<formats::FormatTextError>(&fromText)) {
    return Failure::Because(textName + ": " + error->text);
  }
  const auto& arrays = std::get<std::vector<formats::ReadArray>>(fromText);
  if (arrays.size() == 1) return ArrayDrawing(arrays.front().read, textName);
  std::vector<NamedDrawing> sheet;
  for (const formats::ReadArray& array : arrays) {
    auto drawing = ArrayDrawing(array.read, textName + ": the array " + array.name);
    if (auto* failure = std::get_if<Failure>(&drawing)) return std::move(*failure);
    sheet.push_back({array.name, std::move(std::get<Drawing>(drawing))});
  }
  return SheetDrawing(sheet, textName);
}

std::variant<Drawing, Failure> ShowCommand::SheetDrawing(std::span<const NamedDrawing> sheet,
                                                         const std::string& textName) const {
  const SheetSize size = SizeOfSheet(sheet);
  if (size.width * size.height > kMostSheetPixels) {
    std::string why = textName;
    why.append(": its arrays one below another would be ").append(std::to_string(size.width));
    why.append(" x ").append(std::to_string(size.height)).append(" pixels, more than the ");
    return Failure::Because(why.append(std::to_string(kMostSheetPixels)).append(" show draws"));
  }
  return DrawSheet(sheet, job_.format->background);
}

namespace {

// The bytes --binary --compress SCHEME wrote, of an area of --size.
compress::Scheme SchemeOf(compress::Compression compression) {
  switch (compression) {
    case compress::Compression::kRle:
      return compress::Scheme::kRle;
    case compress::Compression::kPackBits:
      return compress::Scheme::kPackBits;
    case compress::Compression::kLz4:
      return compress::Scheme::kLz4;
    case compress::Compression::kNone:
    case compress::Compression::kAuto:
      break;
  }
  return compress::Scheme::kNone;
}

}  // namespace

std::variant<std::vector<std::uint8_t>, std::string> ShowCommand::StoredBytes(
    const std::vector<std::uint8_t>& bytes) const {
  const convert_options::ConvertOptions& options = *job_.format;
  const auto size = static_cast<std::size_t>(
      formats::PackedSize(options.width.value_or(0), options.height.value_or(0), options.encoding));
  const compress::UnitSize unit =
      compress::UnitSizeForBits(formats::FactsOf(options.encoding.format).bitsPerPixel);
  return compressed_text::DecodeStoredBytes(bytes, SchemeOf(options.compression), size, unit);
}

std::variant<Drawing, Failure> ShowCommand::ArrayDrawing(const formats::ReadBytes& read,
                                                         const std::string& what) const {
  const convert_options::ConvertOptions& options = *job_.format;
  // --size wins over what the text tells.
  const std::optional<int> width = options.width ? options.width : read.width;
  const std::optional<int> height = options.height ? options.height : read.height;
  if (!width || !height) {
    return Failure::Because(what + " does not tell its size: give --size WxH");
  }
  const std::int64_t wanted = formats::PackedSize(*width, *height, options.encoding);
  if (static_cast<std::int64_t>(read.bytes.size()) != wanted) {
    std::string why = what;
    why.append(" holds ").append(std::to_string(read.bytes.size())).append(" bytes, where ");
    why.append(std::to_string(*width)).append(" x ").append(std::to_string(*height));
    why.append(" pixels take ").append(std::to_string(wanted));
    return Failure::Because(why);
  }
  const formats::Levels levels = formats::Unpack(read.bytes, *width, *height, options.encoding);
  Drawing drawing{*width, *height, {}};
  drawing.pixels.reserve(levels.values.size());
  for (const auto level : levels.values) {
    drawing.pixels.push_back(job_.colours ? Of(*job_.colours, level != 0)
                                          : formats::ShownColor(level, options.encoding));
  }
  return drawing;
}

std::variant<Drawing, Failure> ShowCommand::OneFrame(const std::string& text) const {
  const std::string textName = TextInput(job_.text).NameInMessages();
  auto read = formats::ReadFramesText(text, job_.format->encoding);
  if (const auto* error = std::get_if<formats::FormatTextError>(&read)) {
    return Failure::Because(textName + ": " + error->text);
  }
  const auto& frames = std::get<std::vector<formats::ReadFrame>>(read);
  for (const formats::ReadFrame& frame : frames) {
    if (frame.number == *job_.frame) {
      return ArrayDrawing(frame.read, textName + "'s frame " + std::to_string(frame.number));
    }
  }
  return Failure::Because(textName + " holds no frame " + std::to_string(*job_.frame) +
                          ", counted from 1: its frames are " +
                          std::to_string(frames.front().number) + " to " +
                          std::to_string(frames.back().number));
}

namespace {

// The two tools' texts in a preset are read as show reads them without one.
bool IsToolText(const std::optional<convert_options::ConvertOptions>& format) {
  return !format || format->output == convert_options::Output::kMasks ||
         format->output == convert_options::Output::kRgb565Stream;
}

// A glyph's level is ink: black over white by its coverage, as convert's ShownColor draws
// an alpha format of the same bits.
COLORREF InkColor(std::uint8_t level, int bits) {
  formats::Encoding encoding;
  encoding.format =
      formats::PixelFormatOf(formats::PixelKind::kAlpha, bits).value_or(formats::PixelFormat::kA8);
  return formats::ShownColor(level, encoding);
}

std::string NotDrawnText(const std::string& textName, const font::TextNotDrawn& notDrawn) {
  const std::string size = std::to_string(notDrawn.width) + " x " + std::to_string(notDrawn.height);
  switch (notDrawn.fault) {
    case font::TextFault::kMissingCharacter:
      return textName + " has no glyph of " + CharacterName(notDrawn.codePoint);
    case font::TextFault::kTooLarge:
      return "the drawing would be " + size + " pixels, more than the " +
             std::to_string(font::kMaxTextPicturePixels) + " show draws";
    case font::TextFault::kNothingToDraw:
      break;
  }
  return "the drawing would be " + size + " pixels: nothing to draw";
}

}  // namespace

std::variant<Drawing, Failure> ShowCommand::FontOutput(const std::string& output) const {
  const std::string textName = TextInput(job_.text).NameInMessages();
  const auto read = font::ReadGlyphSet(output);
  if (const auto* error = std::get_if<font::FontOutputError>(&read)) {
    return Failure::Because(textName + ": " + error->text);
  }
  const font::GlyphSet& set = std::get<font::GlyphSet>(read);
  const std::vector<char32_t> text = job_.drawnText ? *job_.drawnText : font::GlyphSheetText(set);
  const auto drawn = font::DrawText(set, text);
  if (const auto* notDrawn = std::get_if<font::TextNotDrawn>(&drawn)) {
    return Failure::Because(NotDrawnText(textName, *notDrawn));
  }
  const font::TextPicture& picture = std::get<font::TextPicture>(drawn);
  if (job_.colours && picture.bits != 1) {
    std::string why(kColoursTakeMono);
    why.append(", and ").append(textName).append(" holds glyphs of ");
    return Failure::OfUsage(why.append(std::to_string(picture.bits)).append(" bits a pixel."));
  }
  Drawing drawing{picture.width, picture.height, {}};
  drawing.pixels.reserve(picture.levels.size());
  for (const std::uint8_t level : picture.levels) {
    drawing.pixels.push_back(job_.colours ? Of(*job_.colours, level != 0)
                                          : InkColor(level, picture.bits));
  }
  return drawing;
}

std::optional<Failure> ShowCommand::Run() const {
  const TextInput input(job_.text);
  // One byte more than the reader takes, so that it can refuse a longer text. Without a
  // format the text may also be an output of font.
  std::size_t most = std::max(kMaxShownTextBytes, font::kMaxFontOutputBytes) + 1;
  if (!IsToolText(job_.format)) most = formats::kMaxFormatTextBytes + 1;
  // Raw bytes are read to one more than the size takes, so that a longer file is told.
  if (job_.format && job_.format->output == convert_options::Output::kBinary) {
    const auto size = static_cast<std::size_t>(BinaryArraysSize(*job_.format));
    // Compressed, as much as a scheme's worst case takes of them: a code byte for every
    // 128 bytes, or LZ4's one in 255 and its few bytes more.
    most = job_.format->Compresses() ? size + size / 128 + 17 : size + 1;
  }
  // A palette file stands for the colours of an output that holds none.
  if (job_.format && job_.format->palette.file && job_.format->palette.colours.colours.empty()) {
    ShowJob read = job_;
    if (auto failure = ReadPaletteArgument(*read.format)) return failure;
    return ShowCommand(std::move(read)).Run();
  }
  const auto text = input.Read(most);
  if (const auto* fault = std::get_if<InputFileFault>(&text)) {
    if (job_.text == TextInput::kStandardInput) {
      return Failure::Because("cannot read standard input: " + fault->reason);
    }
    return Failure::Because(CannotRead(job_.text, *fault));
  }
  if (job_.text != TextInput::kStandardInput) {
    if (auto failure = OutputOverInput("the output", job_.output, "the text", job_.text)) {
      return failure;
    }
  }
  const std::string& read = std::get<std::string>(text);
  const bool fontOutput = job_.drawnText || (!job_.format && font::LooksLikeFontOutput(read));
  auto drawing = fontOutput                ? FontOutput(read)
                 : IsToolText(job_.format) ? ToolText(read)
                                           : FormatText(read);
  if (const auto* failure = std::get_if<Failure>(&drawing)) return *failure;
  return Write(std::move(std::get<Drawing>(drawing)));
}

std::optional<Failure> ShowCommand::Write(Drawing drawing) const {
  const std::string outputName = Quoted(job_.output);
  // The kind by the name's extension. The file is made in memory and written as the
  // other commands write their text: an earlier file is replaced only once the new one
  // is complete, a device or a pipe is written in place.
  const std::optional<PictureKind> kind = PictureKindOf(job_.output);
  if (!kind) return Failure::Because("cannot write pictures of the kind " + outputName + " names");
  const auto picture =
      EnlargedPicture::Make(drawing.width, drawing.height, std::move(drawing.pixels), job_.scale);
  const std::optional<std::string> encoded =
      picture ? EncodePicture(*picture, *kind) : std::nullopt;
  if (!encoded) return Failure::Because("cannot write " + outputName);
  if (auto error = CommandOutput(job_.output).WriteText(*encoded)) {
    return Failure::FromOutputError(*error);
  }
  return std::nullopt;
}
