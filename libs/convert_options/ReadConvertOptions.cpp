#include <algorithm>

#include "common/IncludeGuard.h"
#include "common/WholeNumber.h"
#include "compress/Definitions.h"
#include "convert_options/ConvertOptions.h"
#include "convert_options/OptionTable.h"
#include "convert_options/OutputArrays.h"
#include "convert_options/Presets.h"
#include "formats/DeclaredName.h"

// The one reader of convert's options: the command line and the web page both hand it
// their option strings, so that the same options give the same bytes everywhere. Each
// value is read by its row's kind and set by its row; what applies where is the table's.

namespace convert_options {

namespace {

std::optional<COLORREF> HexColour(std::string_view text) {
  if (text.size() != 6) return std::nullopt;
  std::uint32_t rgb = 0;
  for (const char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return std::nullopt;
    rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
  }
  return MakeColorRef(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb));
}

// The text stands in the declaration as it is: it may not end the declaration, open a
// comment or an initializer, or hold a line end, so that what it adds stays an
// attribute of the array.
bool IsAttribute(std::string_view text) {
  const bool printable = std::all_of(text.begin(), text.end(), [](char c) {
    return c >= ' ' && c <= '~' && c != ';' && c != '{' && c != '}' && c != '=';
  });
  return !text.empty() && printable && text.find("/*") == std::string_view::npos &&
         text.find("//") == std::string_view::npos;
}

bool IsSectionName(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '$';
  });
}

// The value of text for row, or the fault of it.
std::variant<Value, OptionFault> ReadValue(const OptionRow& row, std::string_view text) {
  const WrongValue wrong{row.option, std::string(text)};
  Value value;
  switch (row.kind) {
    case ValueKind::kFlag:
      return value;
    case ValueKind::kChoice: {
      const Choice* choice = row.ChoiceNamed(text);
      if (choice == nullptr) return wrong;
      value.choice = static_cast<std::size_t>(choice - row.choices.data());
      return value;
    }
    case ValueKind::kWholeNumber:
    case ValueKind::kPowerOfTwo: {
      const auto number = WholeNumber(text);
      if (!number || *number < row.least || *number > row.most) return wrong;
      if (row.kind == ValueKind::kPowerOfTwo && (*number & (*number - 1)) != 0) return wrong;
      value.number = *number;
      return value;
    }
    case ValueKind::kSize: {
      const std::size_t x = text.find('x');
      const auto width = WholeNumber(text.substr(0, x));
      const auto height =
          x == std::string_view::npos ? std::nullopt : WholeNumber(text.substr(x + 1));
      if (!width || !height || *width < 1 || *height < 1) return wrong;
      if (std::int64_t{*width} * *height > kMaxAreaPixels) {
        return PastMemoryLimit{std::string(text), kMaxAreaPixels};
      }
      value.width = *width;
      value.height = *height;
      return value;
    }
    case ValueKind::kColour: {
      const auto colour = HexColour(text);
      if (!colour) return wrong;
      value.colour = *colour;
      return value;
    }
    case ValueKind::kCName:
      if (formats::WhyNotDeclarable(row.name, text)) return wrong;
      break;
    case ValueKind::kAttribute:
      if (!IsAttribute(text)) return wrong;
      break;
    case ValueKind::kSectionName:
      if (!IsSectionName(text)) return wrong;
      break;
    case ValueKind::kFrames: {
      const auto frames = ReadFrameSelection(text);
      if (!frames) return wrong;
      value.frames = *frames;
      return value;
    }
    case ValueKind::kPalette: {
      // A name first; anything else names a file, which the front end reads.
      if (const Choice* choice = row.ChoiceNamed(text)) {
        value.choice = static_cast<std::size_t>(choice - row.choices.data());
        return value;
      }
      if (text.empty()) return wrong;
      break;
    }
  }
  value.text = text;
  return value;
}

class OptionReader {
 public:
  // Applies one option; the fault when it is wrong. A preset's own options are its,
  // not given.
  std::optional<OptionFault> Apply(const OptionRow& row, std::string_view text, bool given) {
    auto read = ReadValue(row, text);
    if (auto* fault = std::get_if<OptionFault>(&read)) return std::move(*fault);
    const Value& value = std::get<Value>(read);
    if (row.option == Option::kPreset) return ApplyPreset(AllPresets()[value.choice]);
    if (given && std::find(given_.begin(), given_.end(), &row) == given_.end()) {
      given_.push_back(&row);
    }
    row.set(options_, value);
    return std::nullopt;
  }

  // The options as they stand, unchecked.
  ConvertOptions Settings() {
    if (fixed_ != nullptr) options_.output = fixed_->output;
    return options_;
  }

  // The options, or the first fault of them: an option that does not apply where they
  // come to (those given in the order given, each of its own and by its choice, then the
  // choices that presets set), two that cannot stand together, an area past the budget.
  std::variant<ConvertOptions, OptionFault> Finish() {
    Settings();
    for (const OptionRow* row : given_) {
      if (auto fault = WhyNotApplicable(*row, nullptr, options_)) return *fault;
      if (auto fault = WhyChoiceNotApplicable(*row)) return *fault;
    }
    for (const OptionRow& row : AllOptions()) {
      if (auto fault = WhyChoiceNotApplicable(row)) return *fault;
    }
    if (!options_.declare.empty() && !options_.header.empty()) {
      return NotTogether{"--declare", "--header"};
    }
    if (auto fault = WhyPaletteTooLarge()) return *fault;
    if (auto fault = WhyNamesTaken()) return *fault;
    if (options_.width && options_.height) {
      if (auto fault = WhyAreaNotHeld(options_, *options_.width, *options_.height)) return *fault;
    }
    return options_;
  }

 private:
  // A named palette of more colours than the index format holds; a file's is the front
  // end's to tell once it has read it.
  std::optional<OptionFault> WhyPaletteTooLarge() const {
    const PaletteChoice& chosen = options_.palette;
    if (PaletteArrayOf(options_) == PaletteArray::kNone || chosen.file || chosen.Auto()) {
      return std::nullopt;
    }
    const int most = MostPaletteColours(options_);
    if (chosen.colours.Size() <= most) return std::nullopt;
    return PaletteTooLarge{"--palette " + chosen.name, chosen.colours.Size(),
                           RowOf(Option::kFormat).current(options_), most};
  }

  std::optional<NotApplicable> WhyChoiceNotApplicable(const OptionRow& row) const {
    const Choice* choice = row.CurrentChoice(options_);
    return choice == nullptr ? std::nullopt : WhyNotApplicable(row, choice, options_);
  }

  // A compressed array's text is compiled beside a decoder's header: none of the names
  // the text declares may be one of that header's.
  std::optional<OptionFault> WhyNamesTaken() const {
    if (!options_.Compresses()) return std::nullopt;
    const std::pair<const char*, const std::string*> named[] = {{"--declare", &options_.declare},
                                                                {"--header", &options_.header}};
    for (const auto& [option, name] : named) {
      if (name->empty()) continue;
      std::vector<std::string> declared{*name, IncludeGuardName(*name)};
      for (const char* suffix : {"_WIDTH", "_HEIGHT", "_COUNT", "_entry"}) {
        declared.push_back(*name + suffix);
      }
      // Each pixel array beside the values takes definitions of its own (NAME_mask_UNIT).
      for (const OutputArray& array : OutputArraysOf(options_)) {
        if (array.kind == ArrayKind::kPalette) continue;
        for (const std::string_view suffix : compress::DefinedSuffixes()) {
          declared.push_back(std::string(*name).append(array.suffix).append(suffix));
        }
      }
      for (const std::string& each : declared) {
        if (compress::IsDecoderName(each)) return NameOfDecoder{option, *name, each};
      }
    }
    return std::nullopt;
  }

  // A fixed text starts afresh, and so does what follows one.
  std::optional<OptionFault> ApplyPreset(const Preset& preset) {
    if (preset.FixedText() || fixed_ != nullptr) {
      options_ = ConvertOptions{};
      given_.clear();
    }
    fixed_ = nullptr;
    for (const auto& [option, text] : preset.options) {
      if (auto fault = Apply(RowOf(option), text, false)) return fault;
    }
    if (preset.FixedText()) fixed_ = &preset;
    return std::nullopt;
  }

  ConvertOptions options_;
  std::vector<const OptionRow*> given_;
  const Preset* fixed_ = nullptr;
};

std::variant<ConvertOptions, OptionFault> Read(std::span<const std::string> arguments,
                                               bool checked) {
  OptionReader reader;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    const OptionRow* row = OptionNamed(name);
    if (row == nullptr) return UnknownOption{name};
    std::string_view value;
    if (row->kind != ValueKind::kFlag) {
      if (i + 1 == arguments.size()) return MissingValue{name};
      value = arguments[++i];
    }
    if (auto fault = reader.Apply(*row, value, true)) return *fault;
  }
  if (!checked) return reader.Settings();
  return reader.Finish();
}

bool IsOwnText(const ConvertOptions& options) {
  return options.output == Output::kMasks || options.output == Output::kRgb565Stream;
}

}  // namespace

bool HoldsArea(const ConvertOptions& options) {
  if (IsOwnText(options)) return false;
  return options.encoding.layout == formats::Layout::kColumns ||
         (PaletteArrayOf(options) != PaletteArray::kNone && options.palette.Auto());
}

std::optional<OptionFault> WhyAreaNotHeld(const ConvertOptions& options, std::int64_t width,
                                          std::int64_t height) {
  if (width * height <= kMaxHeldPixels) return std::nullopt;
  if (HoldsArea(options)) {
    return AreaNotHeld{width, height, kMaxHeldPixels,
                       options.encoding.layout != formats::Layout::kColumns};
  }
  if (!IsOwnText(options) && options.Compresses()) {
    return ArrayNotCompressed{width, height, kMaxHeldPixels};
  }
  return std::nullopt;
}

std::optional<OptionFault> WhyPictureNotTurned(const ConvertOptions& options, std::int64_t width,
                                               std::int64_t height) {
  const bool oriented = options.rotate != 0 || options.flipHorizontal || options.flipVertical;
  if (IsOwnText(options) || !oriented || width * height <= kMaxHeldPixels) return std::nullopt;
  return PictureNotTurned{width, height, kMaxHeldPixels};
}

std::variant<ConvertOptions, OptionFault> ReadConvertOptions(
    std::span<const std::string> arguments) {
  return Read(arguments, true);
}

std::variant<ConvertOptions, OptionFault> ReadConvertSettings(
    std::span<const std::string> arguments) {
  return Read(arguments, false);
}

}  // namespace convert_options
