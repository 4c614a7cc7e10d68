// The module's face to the page's script: plain objects of strings, numbers and
// Uint8Arrays, nothing kept between calls.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Converter.h"
#include "Fonts.h"
#include "convert_options/ConvertOptions.h"
#include "convert_options/OptionTable.h"
#include "convert_options/Presets.h"
#include "font/FontOptions.h"
#include "formats/PixelFormat.h"
#include "rgb565/DefaultBackground.h"
#include "words/CommandLineWords.h"
#include "words/ConvertOptionWords.h"

using emscripten::val;

namespace {

// A copy the script owns, so that it outlives the module's memory growing.
val Bytes(std::span<const std::uint8_t> bytes) {
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(bytes.size(), bytes.data()))
      .call<val>("slice");
}

std::span<const std::uint8_t> Span(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

val Shown(const ShownPixels& shown) {
  val object = val::object();
  object.set("width", shown.width);
  object.set("height", shown.height);
  object.set("rgba", Bytes(shown.rgba));
  return object;
}

val ToVal(const MasksAnswer& answer) {
  val object = val::object();
  object.set("text", answer.text);
  object.set("error", answer.error);
  object.set("preview", Shown(answer.preview));
  return object;
}

val ToVal(const Rgb565Answer& answer) {
  val object = val::object();
  object.set("text", Bytes(Span(answer.text)));
  object.set("errorNumber", answer.errorNumber);
  object.set("error", answer.error);
  object.set("area", Shown(answer.area));
  return object;
}

// The page gives colours as the number 0xRRGGBB.
COLORREF FromRgb(std::uint32_t rgb) {
  return MakeColorRef(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb));
}

double ToRgb(COLORREF color) {
  return static_cast<double>((std::uint32_t{RedOf(color)} << 16) |
                             (std::uint32_t{GreenOf(color)} << 8) | BlueOf(color));
}

val Size(PictureRegion region) {
  val object = val::object();
  object.set("width", static_cast<double>(region.columns));
  object.set("height", static_cast<double>(region.rows));
  return object;
}

// The sizes of the page's canvases for maskcraft's preview and panelcast's area, and the
// area's default background, so that the script names no size or colour itself.
val Regions() {
  val object = val::object();
  object.set("preview", Size(MaskPreviewRegion()));
  object.set("area", Size(DisplayRegion()));
  object.set("background", ToRgb(DefaultBackground()));
  return object;
}

val MasksOf(const std::string& file) { return ToVal(Masks(Span(file))); }

val Rgb565Of(const std::string& file, const std::string& name, std::uint32_t background) {
  return ToVal(Rgb565(Span(file), name, FromRgb(background)));
}

val Rgb565OfNothing(std::uint32_t background) {
  return ToVal(Rgb565OfBackground(FromRgb(background)));
}

std::vector<std::string> Arguments(const val& arguments) {
  return emscripten::vecFromJSArray<std::string>(arguments);
}

// palette: the bytes of --palette FILE, empty for none.
val ConvertOf(const std::string& file, const val& arguments, const std::string& name,
              const std::string& palette, std::uint32_t background) {
  const ConvertAnswer answer =
      Convert(Span(file), Arguments(arguments), name, Span(palette), FromRgb(background));
  val object = val::object();
  object.set("bytes", Bytes(Span(answer.text)));
  object.set("error", answer.error);
  return object;
}

val ConvertPreviewOf(const std::string& file, const val& arguments, const std::string& name,
                     const std::string& palette, std::uint32_t background) {
  const ConvertPreviewAnswer answer =
      ConvertPreview(Span(file), Arguments(arguments), name, Span(palette), FromRgb(background));
  val object = Shown(answer.area);
  object.set("error", answer.error);
  return object;
}

std::string OutputName(convert_options::Output output) {
  switch (output) {
    case convert_options::Output::kCText:
      return "text";
    case convert_options::Output::kBinary:
      return "binary";
    case convert_options::Output::kXbm:
      return "xbm";
    case convert_options::Output::kMasks:
      return "masks";
    case convert_options::Output::kRgb565Stream:
      return "rgb565";
  }
  return {};
}

// What the options hold, for what the page names a download by; {error} for a usage
// error, in the command line's words.
val ConvertOptionsOf(const val& arguments) {
  auto read = ReadOptions(Arguments(arguments));
  val object = val::object();
  if (const auto* usage = std::get_if<std::string>(&read)) {
    object.set("error", *usage);
    return object;
  }
  const convert_options::ConvertOptions& options = std::get<convert_options::ConvertOptions>(read);
  object.set("output", OutputName(options.output));
  object.set("declare", options.declare);
  return object;
}

std::string KindName(convert_options::ValueKind kind) {
  switch (kind) {
    case convert_options::ValueKind::kFlag:
      return "flag";
    case convert_options::ValueKind::kChoice:
      return "choice";
    case convert_options::ValueKind::kPalette:
      return "palette";
    case convert_options::ValueKind::kWholeNumber:
    case convert_options::ValueKind::kPowerOfTwo:
      return "number";
    case convert_options::ValueKind::kSize:
      return "size";
    case convert_options::ValueKind::kColour:
      return "colour";
    case convert_options::ValueKind::kCName:
    case convert_options::ValueKind::kAttribute:
    case convert_options::ValueKind::kSectionName:
    case convert_options::ValueKind::kFrames:
      return "text";
  }
  return {};
}

// The table of convert's options, from which the page makes its controls' choices:
// each option's name, what it takes, its label and help, and its choices'.
val ConvertTable() {
  val rows = val::array();
  for (const convert_options::OptionRow& row : convert_options::AllOptions()) {
    val object = val::object();
    object.set("name", row.name);
    object.set("valueName", row.valueName);
    object.set("kind", KindName(row.kind));
    object.set("label", row.label);
    object.set("help", OptionHelpText(row));
    object.set("least", row.least);
    object.set("most", row.most);
    val choices = val::array();
    for (const convert_options::Choice& choice : row.choices) {
      val entry = val::object();
      entry.set("name", choice.name);
      entry.set("label", choice.label);
      entry.set("help", choice.help);
      choices.call<void>("push", entry);
    }
    object.set("choices", choices);
    rows.call<void>("push", object);
  }
  return rows;
}

// The options as they stand, whether or not each applies: every option's value in
// effect, and whether it and each of its choices apply there, by which the page enables
// its controls; {error} for a value the reader does not take.
val ConvertSettingsOf(const val& arguments) {
  const std::vector<std::string> line = Arguments(arguments);
  const auto read = convert_options::ReadConvertSettings(line);
  val object = val::object();
  if (const auto* fault = std::get_if<convert_options::OptionFault>(&read)) {
    object.set("error", UsageErrorText(OptionFaultText(*fault)));
    return object;
  }
  const convert_options::ConvertOptions& options = std::get<convert_options::ConvertOptions>(read);
  val values = val::object();
  val applies = val::object();
  val choices = val::object();
  for (const convert_options::OptionRow& row : convert_options::AllOptions()) {
    values.set(row.name, row.current(options));
    applies.set(row.name, !convert_options::FirstMissed(row.applies, options).has_value());
    val each = val::object();
    for (const convert_options::Choice& choice : row.choices) {
      each.set(choice.name, !convert_options::FirstMissed(choice.applies, options).has_value());
    }
    choices.set(row.name, each);
  }
  object.set("values", values);
  object.set("applies", applies);
  object.set("choices", choices);
  return object;
}

val Presets() {
  val list = val::array();
  for (const convert_options::Preset& preset : convert_options::AllPresets()) {
    val object = val::object();
    object.set("name", preset.name);
    object.set("options", preset.OptionsText());
    object.set("what", preset.what);
    list.call<void>("push", object);
  }
  return list;
}

val FontInfoVal(const std::string& file, const std::string& name, int face) {
  const FontInfoAnswer answer = FontInfoOf(file, name, face);
  val object = val::object();
  if (!answer.error.empty()) {
    object.set("error", answer.error);
    return object;
  }
  val lines = val::array();
  for (const auto& [label, value] : answer.lines) {
    val line = val::array();
    line.call<void>("push", label);
    line.call<void>("push", value);
    lines.call<void>("push", line);
  }
  object.set("lines", lines);
  object.set("faces", answer.faces);
  object.set("scalable", answer.scalable);
  object.set("sizes", val::array(answer.sizes));
  return object;
}

std::string FontOutputName(font::FontOutput output) {
  switch (output) {
    case font::FontOutput::kGlyphSet:
      return "text";
    case font::FontOutput::kBinary:
      return "binary";
    case font::FontOutput::kGfx:
      return "gfx";
    case font::FontOutput::kU8g2:
      return "u8g2";
    case font::FontOutput::kVlw:
      return "vlw";
  }
  return {};
}

// The options as the reader read them, for what the page names its download by;
// {error} for a usage error.
val FontOptionsOf(const val& arguments) {
  const auto read = ReadFontArguments(Arguments(arguments));
  val object = val::object();
  if (const auto* usage = std::get_if<std::string>(&read)) {
    object.set("error", *usage);
    return object;
  }
  const font::FontOptions& options = std::get<font::FontOptions>(read);
  object.set("output", FontOutputName(options.output));
  object.set("format", std::string(formats::FactsOf(options.encoding.format).name));
  object.set("declare", options.declare);
  object.set("header", options.header);
  return object;
}

val FontOf(const std::string& file, const std::string& name, const val& arguments,
           const val& charsFiles, const std::string& sample) {
  const FontAnswer answer =
      ConvertFont(file, name, Arguments(arguments),
                  emscripten::vecFromJSArray<std::string>(charsFiles), sample);
  val object = val::object();
  object.set("bytes", Bytes(Span(answer.bytes)));
  object.set("error", answer.error);
  object.set("name", answer.name);
  object.set("sample", Shown(answer.sample));
  object.set("unshown", answer.unshown);
  return object;
}

// Each preset of font, with the options it fixes: the page disables their controls.
val FontPresets() {
  val list = val::array();
  for (const font::FontPresetFacts& preset : font::FontPresets()) {
    val fixed = val::array();
    for (const std::string_view option : preset.fixed) {
      fixed.call<void>("push", std::string(option));
    }
    val object = val::object();
    object.set("name", std::string(preset.name));
    object.set("fixed", fixed);
    list.call<void>("push", object);
  }
  return list;
}

}  // namespace

EMSCRIPTEN_BINDINGS(displaytools) {
  emscripten::function("regions", &Regions);
  emscripten::function("masks", &MasksOf);
  emscripten::function("rgb565", &Rgb565Of);
  emscripten::function("rgb565OfNothing", &Rgb565OfNothing);
  emscripten::function("convert", &ConvertOf);
  emscripten::function("convertPreview", &ConvertPreviewOf);
  emscripten::function("convertOptions", &ConvertOptionsOf);
  emscripten::function("convertSettings", &ConvertSettingsOf);
  emscripten::function("convertTable", &ConvertTable);
  emscripten::function("presets", &Presets);
  emscripten::function("fontInfo", &FontInfoVal);
  emscripten::function("fontOptions", &FontOptionsOf);
  emscripten::function("font", &FontOf);
  emscripten::function("fontPresets", &FontPresets);
}
