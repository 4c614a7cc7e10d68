#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ColorRef.h"
#include "common/FrameSelection.h"
#include "common/ScaleChoices.h"
#include "convert_options/ConvertOptions.h"
#include "formats/PixelFormat.h"

// The one table of convert's options and of each option's choices: their names, what
// they mean, and where each applies. The reader, the help and the man page's list, the
// web page's controls and the usage errors are all made from it, so that none of them
// restates a rule.

namespace convert_options {

enum class Option {
  kPreset,
  kFormat,
  kPalette,
  kPaletteFormat,
  kPlanes,
  kInvertPlane,
  kAlpha,
  kChannelOrder,
  kLayout,
  kBitOrder,
  kByteOrder,
  kSize,
  kResize,
  kAnchor,
  kFilter,
  kBackground,
  kSet,
  kThreshold,
  kInvert,
  kDither,
  kRotate,
  kFlip,
  kValuesPerLine,
  kCrlf,
  kDeclare,
  kHeader,
  kMask,
  kBinary,
  kCompress,
  kRowIndex,
  kFrames,
  kArrayType,
  kAttribute,
  kSection,
  kAlign,
  kNoCompanion,
};

// A pixel's bits as the orders see them: shared bytes, one byte, several.
enum class PixelSize { kUnderByte, kByte, kOverByte };
PixelSize PixelSizeOf(const formats::PixelFormatFacts& facts);

// The area's size: the turned picture's own, or given (by --size or a preset).
enum class Area { kPictures, kGiven };
Area AreaOf(const ConvertOptions& options);

// Where an index format's palette goes: nowhere, as the format is none; in an array of
// its own beside the values (C text); or nowhere, the values being the panel's (--binary,
// --planes), whose colours are its own.
enum class PaletteArray { kNone, kWritten, kLeftOut };
PaletteArray PaletteArrayOf(const ConvertOptions& options);

// Whether the values are a tricolour panel's two planes (--planes) or not.
enum class Planes { kNone, kTricolour };
Planes PlanesOf(const ConvertOptions& options);

// What becomes of the picture's alpha: composed over the background (the format holds
// no alpha), an alpha field of the highest value over the composed colours, an alpha
// field of the picture's own (--alpha keep, premultiplied), an array of it beside the
// colours (rgb565a8), or the values themselves (the alpha formats).
enum class AlphaUse { kComposed, kOpaqueField, kKeptField, kPlane, kLevels };
AlphaUse AlphaUseOf(const ConvertOptions& options);

// The widest value the output's arrays hold, as the byte order sees it: the format's, or
// an index format's palette entries where they are written.
PixelSize UnitsOf(const ConvertOptions& options);

// Whether a picture's output is one array, or its values and more beside them: an index
// format's palette, an alpha plane, the second plane, a mask; named apart in C text, or
// one after another in --binary, where nothing tells where each ends.
enum class Arrays { kOne, kSeveral, kSeveralBinary };
Arrays ArraysOf(const ConvertOptions& options);
// Whether the array is compressed (--compress other than none), and whether an
// animation's frames are converted (--frames).
enum class Storage { kPlain, kCompressed };
Storage StorageOf(const ConvertOptions& options);
enum class Animation { kStill, kFrames };
Animation AnimationOf(const ConvertOptions& options);

// Each value of the settings an option may depend on, in the order the help lists them.
inline constexpr std::array kAllKinds{formats::PixelKind::kSet, formats::PixelKind::kGrey,
                                      formats::PixelKind::kAlpha, formats::PixelKind::kColour,
                                      formats::PixelKind::kIndex};
inline constexpr std::array kAllSizes{PixelSize::kUnderByte, PixelSize::kByte,
                                      PixelSize::kOverByte};
inline constexpr std::array kAllLayouts{formats::Layout::kRows, formats::Layout::kColumns,
                                        formats::Layout::kPages};
inline constexpr std::array kAllSetRules{formats::SetRule::kThreshold, formats::SetRule::kNonWhite};
inline constexpr std::array kAllOutputs{Output::kCText, Output::kBinary, Output::kXbm,
                                        Output::kMasks, Output::kRgb565Stream};
inline constexpr std::array kAllDeclarations{Declaration::kPlain, Declaration::kDeclared,
                                             Declaration::kHeader};
inline constexpr std::array kAllResizes{Resize::kNone, Resize::kFit, Resize::kFill,
                                        Resize::kStretch};
inline constexpr std::array kAllPaletteArrays{PaletteArray::kNone, PaletteArray::kWritten,
                                              PaletteArray::kLeftOut};
inline constexpr std::array kAllPlanes{Planes::kNone, Planes::kTricolour};
inline constexpr std::array kAllAlphaUses{AlphaUse::kComposed, AlphaUse::kOpaqueField,
                                          AlphaUse::kKeptField, AlphaUse::kPlane,
                                          AlphaUse::kLevels};
inline constexpr std::array kAllArrays{Arrays::kOne, Arrays::kSeveral, Arrays::kSeveralBinary};
inline constexpr std::array kAllStorages{Storage::kPlain, Storage::kCompressed};
inline constexpr std::array kAllAnimations{Animation::kStill, Animation::kFrames};

// Some values of an enumeration; all of them unless told.
template <typename Value>
class Among {
 public:
  constexpr Among() = default;
  constexpr Among(std::initializer_list<Value> values) : bits_(0) {
    for (const Value value : values) bits_ |= Bit(value);
  }
  constexpr bool Holds(Value value) const { return (bits_ & Bit(value)) != 0; }

 private:
  static constexpr std::uint32_t Bit(Value value) {
    return std::uint32_t{1} << static_cast<unsigned>(value);
  }
  std::uint32_t bits_ = ~std::uint32_t{0};
};

// Where an option or a choice applies: to the formats of these kinds and sizes, in these
// layouts, with these set rules, outputs, declarations, resizes and areas, palette arrays,
// planes, uses of the alpha, widths of the values, counts of arrays, storages and
// animations.
struct Applies {
  Among<formats::PixelKind> kinds;
  Among<PixelSize> sizes;
  Among<formats::Layout> layouts;
  Among<formats::SetRule> setRules;
  Among<Output> outputs;
  Among<Declaration> declarations;
  Among<Resize> resizes;
  Among<Area> areas;
  Among<PaletteArray> paletteArrays;
  Among<Planes> planes;
  Among<AlphaUse> alphaUses;
  Among<PixelSize> units;
  Among<Arrays> arrays;
  Among<Storage> storages;
  Among<Animation> animations;

  // The same, narrowed on one dimension, as the table writes its rows.
  Applies Kinds(Among<formats::PixelKind> among) const { return With(&Applies::kinds, among); }
  Applies Sizes(Among<PixelSize> among) const { return With(&Applies::sizes, among); }
  Applies Layouts(Among<formats::Layout> among) const { return With(&Applies::layouts, among); }
  Applies SetRules(Among<formats::SetRule> among) const { return With(&Applies::setRules, among); }
  Applies Outputs(Among<Output> among) const { return With(&Applies::outputs, among); }
  Applies Declarations(Among<Declaration> among) const {
    return With(&Applies::declarations, among);
  }
  Applies Resizes(Among<Resize> among) const { return With(&Applies::resizes, among); }
  Applies Areas(Among<Area> among) const { return With(&Applies::areas, among); }
  Applies PaletteArrays(Among<PaletteArray> among) const {
    return With(&Applies::paletteArrays, among);
  }
  Applies WithPlanes(Among<Planes> among) const { return With(&Applies::planes, among); }
  Applies AlphaUses(Among<AlphaUse> among) const { return With(&Applies::alphaUses, among); }
  Applies Units(Among<PixelSize> among) const { return With(&Applies::units, among); }
  Applies ArrayCounts(Among<Arrays> among) const { return With(&Applies::arrays, among); }
  Applies Storages(Among<Storage> among) const { return With(&Applies::storages, among); }
  Applies Animations(Among<Animation> among) const { return With(&Applies::animations, among); }

 private:
  template <typename Value>
  Applies With(Among<Value> Applies::*field, Among<Value> among) const {
    Applies narrowed = *this;
    narrowed.*field = among;
    return narrowed;
  }
};

// The settings applies looks at, in the order a fault names the first that it misses.
enum class Dimension {
  kOutput,
  kKind,
  kSize,
  kLayout,
  kSetRule,
  kDeclaration,
  kResize,
  kArea,
  kPaletteArray,
  kPlanes,
  kAlphaUse,
  kUnits,
  kArrays,
  kStorage,
  kAnimation,
};
inline constexpr std::array kAllDimensions{
    Dimension::kOutput,       Dimension::kKind,        Dimension::kSize,     Dimension::kLayout,
    Dimension::kSetRule,      Dimension::kDeclaration, Dimension::kResize,   Dimension::kArea,
    Dimension::kPaletteArray, Dimension::kPlanes,      Dimension::kAlphaUse, Dimension::kUnits,
    Dimension::kArrays,       Dimension::kStorage,     Dimension::kAnimation};

// Whether applies holds on one dimension of options, and on all of them (the first it
// misses).
bool Meets(const Applies& applies, Dimension dimension, const ConvertOptions& options);
std::optional<Dimension> FirstMissed(const Applies& applies, const ConvertOptions& options);

// What an option's value is.
enum class ValueKind {
  kFlag,         // none
  kChoice,       // one of the row's choices
  kWholeNumber,  // decimal digits, least..most
  kPowerOfTwo,   // a whole number, a power of two least..most
  kSize,         // WxH, each from 1, the area within the memory limit
  kColour,       // RRGGBB, six hexadecimal digits
  kCName,        // a name --declare can take (formats/DeclaredName.h)
  kAttribute,    // printable, without ; { } = or a comment
  kSectionName,  // letters, digits, _, . and $
  kFrames,       // all, N or A-B (common/FrameSelection.h)
  kPalette,      // one of the row's choices, or else a FILE's path
};

// A value as read, for the row's setter: the field its kind gives.
struct Value {
  std::size_t choice = 0;
  int number = 0;
  int width = 0;
  int height = 0;
  COLORREF colour = 0;
  std::string text;
  FrameSelection frames;
};

struct Choice {
  std::string name;   // as the option takes it
  std::string label;  // the web page's words for it
  std::string help;   // what it means, for --help and the man page; may be empty
  Applies applies;    // where it applies, besides its option's own
};

// How --help lists a row's choices: their names, or each with its meaning.
enum class ChoicesInHelp { kNames, kMeanings };

struct OptionRow {
  Option option;
  std::string name;       // "--format"
  std::string valueName;  // "FORMAT"; empty for a flag
  ValueKind kind = ValueKind::kFlag;
  int least = 0;  // kWholeNumber and kPowerOfTwo
  int most = 0;
  std::string help;    // what it is, before its choices: "The pixel format"
  std::string detail;  // sentences after the choices and the default; may be empty
  Applies applies;
  std::vector<Choice> choices;
  ChoicesInHelp choicesInHelp = ChoicesInHelp::kMeanings;
  std::string label;  // the web page's words for the option
  // Sets the value into the options.
  void (*set)(ConvertOptions&, const Value&) = nullptr;
  // The value in effect as the option writes it (the choice's name, the number, "WxH",
  // the name; "on" for a flag that is set); empty where the option sets nothing.
  std::string (*current)(const ConvertOptions&) = nullptr;

  // The choice named so, or nothing.
  const Choice* ChoiceNamed(std::string_view choiceName) const;
  // The choice in effect in options, or nothing (a kind without choices, or none set).
  const Choice* CurrentChoice(const ConvertOptions& options) const;
};

// Every option, in the order --help lists them.
std::span<const OptionRow> AllOptions();
const OptionRow& RowOf(Option option);
const OptionRow* OptionNamed(std::string_view name);

// The setting that options come to on one dimension, as a command line names it: the
// format, the layout, the set rule, --binary, a fixed text's preset, the declaration's
// option, --resize, --size, --planes, --alpha, --mask, --compress, --frames; an empty
// option for the plain C text, the plain declaration, the picture's own size, the values
// without planes, the bytes as they are and a still picture, which no option names.
// fixedText tells a fixed text's preset.
Setting SettingOf(Dimension dimension, const ConvertOptions& options, bool* fixedText = nullptr);
// The settings of one dimension that applies holds, by their names, for a fault that
// names what an option needs.
std::vector<Setting> SettingsMeeting(const Applies& applies, Dimension dimension);

// The fault of an option (with choice, of that choice of it) that does not apply to
// options; nothing when it does.
std::optional<NotApplicable> WhyNotApplicable(const OptionRow& row, const Choice* choice,
                                              const ConvertOptions& options);

}  // namespace convert_options
