#include "font/FontOptions.h"

#include <algorithm>
#include <array>
#include <optional>

#include "OptionWords.h"
#include "font/CodePoints.h"

// The one reader of font's options: the command line and the web page both hand it
// their option strings, so that the same options give the same bytes everywhere.

namespace font {

namespace {

constexpr std::array<std::string_view, 18> kWithValue{
    "--face",    "--size",    "--dpi",    "--chars",   "--range",           "--chars-file",
    "--missing", "--format",  "--mono",   "--hinting", "--layout",          "--bit-order",
    "--box",     "--declare", "--header", "--preset",  "--values-per-line", "--compress"};
constexpr std::array<std::string_view, 4> kWithoutValue{"--kerning", "--binary", "--crlf",
                                                        "--row-index"};

// What a preset fixes, and so refuses when given.
struct Preset {
  std::string_view name;
  FontOutput output;
  int bits;
  std::span<const std::string_view> refused;
};
constexpr std::array<std::string_view, 10> kMonoStructureRefuses{
    "--format", "--layout", "--bit-order",       "--box",      "--kerning",
    "--binary", "--header", "--values-per-line", "--compress", "--row-index"};
constexpr std::array<std::string_view, 11> kVlwRefuses{
    "--format",  "--mono",   "--layout",          "--bit-order", "--box",      "--kerning",
    "--declare", "--header", "--values-per-line", "--compress",  "--row-index"};
constexpr std::array<Preset, 3> kPresets{{
    {"gfx", FontOutput::kGfx, 1, kMonoStructureRefuses},
    {"u8g2", FontOutput::kU8g2, 1, kMonoStructureRefuses},
    {"vlw", FontOutput::kVlw, 8, kVlwRefuses},
}};

class OptionReader {
 public:
  std::optional<std::string> Apply(std::string_view name, std::string_view value) {
    given_.emplace_back(name);
    if (name == "--face") return ApplyFace(value);
    if (name == "--size") return ApplySize(value);
    if (name == "--dpi") return ApplyDpi(value);
    if (name == "--chars") return ApplyChars(value);
    if (name == "--range") return ApplyRange(value);
    if (name == "--chars-file") {
      options_.charsFiles.emplace_back(value);
      return std::nullopt;
    }
    if (name == "--missing") return ApplyMissing(value);
    if (name == "--format") return ApplyFormat(value);
    if (name == "--mono") return ApplyMono(value);
    if (name == "--hinting") return ApplyHinting(value);
    if (name == "--layout") return ApplyLayout(value);
    if (name == "--bit-order") return ApplyBitOrder(value);
    if (name == "--box") return ApplyBox(value);
    if (name == "--declare") return ReadDeclaredName(name, value, options_.declare);
    if (name == "--header") return ReadDeclaredName(name, value, options_.header);
    if (name == "--preset") return ApplyPreset(value);
    if (name == "--values-per-line") return ApplyValuesPerLine(value);
    if (name == "--compress") return ApplyCompress(value);
    if (name == "--row-index") options_.rowIndex = true;
    if (name == "--kerning") options_.render.kerning = true;
    if (name == "--binary") options_.output = FontOutput::kBinary;
    if (name == "--crlf") options_.style.lineEnd = "\r\n";
    return std::nullopt;
  }

  std::variant<FontOptions, std::string> Finish() {
    if (preset_ != nullptr) {
      for (const std::string& given : given_) {
        if (Holds(preset_->refused, given)) {
          std::string text = given;
          text.append(" cannot stand with --preset ").append(preset_->name);
          return text.append(", whose structure is fixed");
        }
      }
      options_.output = preset_->output;
      options_.encoding.format =
          preset_->bits == 1 ? formats::PixelFormat::kMono : formats::PixelFormat::kGrey8;
    }
    options_.render.bits = formats::FactsOf(options_.encoding.format).bitsPerPixel;
    if (auto fault = WhyNotEncodable(options_.encoding)) return *fault;
    if (Given("--mono") && options_.render.bits != 1) {
      return std::string("--mono takes the format mono, not ") +
             std::string(formats::FactsOf(options_.encoding.format).name);
    }
    if (!options_.declare.empty() && !options_.header.empty()) {
      return std::string("--declare and --header cannot stand together");
    }
    if (options_.output == FontOutput::kBinary &&
        (!options_.declare.empty() || !options_.header.empty())) {
      return std::string("--binary writes bytes, which --declare and --header cannot name");
    }
    if (auto fault = WhyNotCompressed()) return *fault;
    if (auto fault = WhySizeOutOfBounds()) return *fault;
    if (options_.charsGiven && options_.codePoints.empty() && options_.charsFiles.empty()) {
      return std::string("--chars and --range give no character");
    }
    return options_;
  }

 private:
  bool Given(std::string_view name) const {
    return std::find(given_.begin(), given_.end(), name) != given_.end();
  }

  std::optional<std::string> ApplyFace(std::string_view value) {
    const auto face = WholeNumber(value);
    if (!face || *face > 65535) return Wants("--face", "a whole number from 0", value);
    options_.face = *face;
    return std::nullopt;
  }

  std::optional<std::string> ApplySize(std::string_view value) {
    SizeRequest size;
    std::string_view number = value;
    if (number.ends_with("pt")) {
      size.points = true;
      number.remove_suffix(2);
    } else if (number.ends_with("px")) {
      number.remove_suffix(2);
    }
    const auto parsed = WholeNumber(number);
    if (!parsed || *parsed < 1)
      return Wants("--size", "N, Npx or Npt, a whole number from 1", value);
    size.value = *parsed;
    options_.render.size = size;
    sizeText_ = value;
    return std::nullopt;
  }

  std::optional<std::string> ApplyDpi(std::string_view value) {
    const auto dpi = WholeNumber(value);
    if (!dpi || *dpi < 1 || *dpi > 9600) return Wants("--dpi", "a whole number 1..9600", value);
    dpi_ = *dpi;
    return std::nullopt;
  }

  std::optional<std::string> WhySizeOutOfBounds() {
    if (!options_.render.size) return std::nullopt;
    SizeRequest& size = *options_.render.size;
    size.dpi = dpi_;
    const long long pixels =
        size.points ? (static_cast<long long>(size.value) * dpi_ + 36) / 72 : size.value;
    if (pixels >= kLeastPixelSize && pixels <= kMostPixelSize) return std::nullopt;
    std::string text = "--size ";
    text.append(sizeText_).append(" is ").append(std::to_string(pixels)).append(" pixels per em");
    if (size.points) text.append(" at ").append(std::to_string(dpi_)).append(" dpi");
    text.append(", outside ").append(std::to_string(kLeastPixelSize)).append(" to ");
    return text.append(std::to_string(kMostPixelSize));
  }

  std::optional<std::string> ApplyChars(std::string_view value) {
    const auto decoded = DecodeUtf8(value);
    if (const auto* wrong = std::get_if<NotUtf8>(&decoded)) {
      return "--chars is not UTF-8 from its byte " + std::to_string(wrong->offset + 1);
    }
    const auto& codePoints = std::get<std::vector<char32_t>>(decoded);
    options_.codePoints.insert(options_.codePoints.end(), codePoints.begin(), codePoints.end());
    options_.charsGiven = true;
    return std::nullopt;
  }

  std::optional<std::string> ApplyRange(std::string_view value) {
    auto parsed = ParseRanges(value);
    if (auto* error = std::get_if<std::string>(&parsed)) return std::move(*error);
    const auto& codePoints = std::get<std::vector<char32_t>>(parsed);
    options_.codePoints.insert(options_.codePoints.end(), codePoints.begin(), codePoints.end());
    options_.charsGiven = true;
    return std::nullopt;
  }

  std::optional<std::string> ApplyMissing(std::string_view value) {
    if (value != "error" && value != "skip") return Wants("--missing", "error or skip", value);
    options_.render.skipMissing = value == "skip";
    return std::nullopt;
  }

  std::optional<std::string> ApplyFormat(std::string_view value) {
    const auto format = formats::PixelFormatNamed(value);
    if (!format || !IsGlyphFormat(*format)) {
      return Wants("--format", "mono, grey2, grey4 or grey8", value);
    }
    options_.encoding.format = *format;
    return std::nullopt;
  }

  std::optional<std::string> ApplyMono(std::string_view value) {
    if (value == "freetype") {
      options_.render.mono = MonoRendering::kFreeType;
      return std::nullopt;
    }
    constexpr std::string_view kThreshold = "threshold:";
    const auto threshold =
        value.starts_with(kThreshold) ? WholeNumber(value.substr(kThreshold.size())) : std::nullopt;
    if (!threshold || *threshold < 1 || *threshold > 255) {
      return Wants("--mono", "freetype or threshold:N with N 1..255", value);
    }
    options_.render.mono = MonoRendering::kThreshold;
    options_.render.threshold = *threshold;
    return std::nullopt;
  }

  std::optional<std::string> ApplyHinting(std::string_view value) {
    if (value == "normal") {
      options_.render.hinting = Hinting::kNormal;
    } else if (value == "light") {
      options_.render.hinting = Hinting::kLight;
    } else if (value == "none") {
      options_.render.hinting = Hinting::kNone;
    } else {
      return Wants("--hinting", "normal, light or none", value);
    }
    return std::nullopt;
  }

  std::optional<std::string> ApplyLayout(std::string_view value) {
    const auto layout = formats::LayoutNamed(value);
    if (!layout) return Wants("--layout", "rows, columns or pages", value);
    options_.encoding.layout = *layout;
    return std::nullopt;
  }

  std::optional<std::string> ApplyBitOrder(std::string_view value) {
    const auto order = formats::BitOrderNamed(value);
    if (!order) return Wants("--bit-order", "msb or lsb", value);
    options_.encoding.bitOrder = *order;
    return std::nullopt;
  }

  std::optional<std::string> ApplyBox(std::string_view value) {
    if (value != "tight" && value != "cell") return Wants("--box", "tight or cell", value);
    options_.render.box = value == "cell" ? Box::kCell : Box::kTight;
    return std::nullopt;
  }

  std::optional<std::string> ApplyPreset(std::string_view value) {
    const auto preset = std::find_if(kPresets.begin(), kPresets.end(),
                                     [&](const Preset& p) { return p.name == value; });
    if (preset == kPresets.end()) return Wants("--preset", "gfx, u8g2 or vlw", value);
    preset_ = &*preset;
    // What the preset fixes was given before it too: only the options after it count.
    given_.clear();
    return std::nullopt;
  }

  std::optional<std::string> ApplyCompress(std::string_view value) {
    const auto compression = compress::CompressionNamed(value);
    if (!compression) return Wants("--compress", "none, rle, packbits, lz4 or auto", value);
    options_.compression = *compression;
    return std::nullopt;
  }

  // The glyph set's C text names its scheme beside the bitmaps; its bytes have no field
  // for one.
  std::optional<std::string> WhyNotCompressed() const {
    const bool compressed = options_.compression != compress::Compression::kNone;
    if (options_.output == FontOutput::kBinary && compressed) {
      return std::string(
          "--compress stores the C text's bitmaps: the glyph set's bytes "
          "(--binary) have no field for a scheme");
    }
    if (options_.rowIndex && !compressed) return std::string("--row-index needs --compress");
    return std::nullopt;
  }

  std::optional<std::string> ApplyValuesPerLine(std::string_view value) {
    const auto count = WholeNumber(value);
    if (!count || *count < 1 || *count > 4096) {
      return Wants("--values-per-line", "a whole number 1..4096", value);
    }
    options_.style.valuesPerLine = *count;
    return std::nullopt;
  }

  FontOptions options_;
  std::vector<std::string> given_;
  const Preset* preset_ = nullptr;
  std::string sizeText_;
  int dpi_ = 96;
};

}  // namespace

std::vector<char32_t> PrintableAscii() {
  std::vector<char32_t> codePoints;
  for (char32_t c = 0x20; c <= 0x7E; ++c) codePoints.push_back(c);
  return codePoints;
}

std::variant<FontOptions, std::string> ReadFontOptions(std::span<const std::string> arguments) {
  OptionReader reader;
  const auto fault = ForEachOption(
      arguments, kWithValue, kWithoutValue,
      [&](const std::string& name, std::string_view value) { return reader.Apply(name, value); });
  if (fault) return *fault;
  return reader.Finish();
}

std::span<const std::string_view> FontOptionsWithValue() { return kWithValue; }
std::span<const std::string_view> FontOptionsWithoutValue() { return kWithoutValue; }

std::vector<FontPresetFacts> FontPresets() {
  std::vector<FontPresetFacts> facts;
  for (const Preset& preset : kPresets) facts.push_back({preset.name, preset.refused});
  return facts;
}

}  // namespace font
