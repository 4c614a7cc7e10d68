#include "words/ConvertOptionWords.h"

#include <algorithm>
#include <vector>

#include "formats/DeclaredName.h"
#include "formats/PixelFormat.h"

namespace {

using convert_options::Applies;
using convert_options::Choice;
using convert_options::OptionRow;
using convert_options::Setting;
using convert_options::ValueKind;

// "a", "a or b", "a, b or c": how the words join a list.
std::string Joined(const std::vector<std::string>& words, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text.append(i + 1 == words.size() ? last : ", ");
    text.append(words[i]);
  }
  return text;
}

// A list of more names than this is "one of a, b, ..., z".
constexpr std::size_t kMostNamedInTurn = 4;

std::string SettingText(const Setting& setting) {
  if (setting.value.empty()) return setting.option;
  return setting.option + " " + setting.value;
}

// Appended piece by piece: GCC 12 at -O2 warns falsely of overlapping copies in long +
// chains.
std::string Wants(std::string_view option, std::string_view what, std::string_view value) {
  std::string text(option);
  text.append(" wants ").append(what).append(", not '").append(value).append("'");
  return text;
}

// The side of a square of that many pixels, for the budget's "(4096x4096)".
std::int64_t Side(std::int64_t pixels) {
  std::int64_t side = 0;
  while ((side + 1) * (side + 1) <= pixels) ++side;
  return side;
}

std::string PastBudget(std::string_view what, std::int64_t width, std::int64_t height,
                       std::int64_t most) {
  const std::string side = std::to_string(Side(most));
  std::string text(what);
  text.append(" in memory, and ").append(std::to_string(width)).append("x");
  text.append(std::to_string(height)).append(" is more than ").append(std::to_string(most));
  return text.append(" pixels (").append(side).append("x").append(side).append(")");
}

struct FaultText {
  std::string operator()(const convert_options::UnknownOption& fault) const {
    std::string text = "unknown option '";
    return text.append(fault.option).append("'");
  }
  std::string operator()(const convert_options::MissingValue& fault) const {
    return fault.option + " wants a value";
  }
  std::string operator()(const convert_options::WrongValue& fault) const {
    const OptionRow& row = convert_options::RowOf(fault.option);
    if (row.kind == ValueKind::kCName) {
      if (auto why = formats::WhyNotDeclarable(row.name, fault.value)) return *why;
    }
    return Wants(row.name, WantedText(row), fault.value);
  }
  std::string operator()(const convert_options::PastMemoryLimit& fault) const {
    std::string text = "--size ";
    text.append(fault.value).append(" is past the memory limit of ");
    return text.append(std::to_string(fault.mostPixels)).append(" pixels");
  }
  std::string operator()(const convert_options::NotApplicable& fault) const {
    std::string text = fault.option;
    if (!fault.choice.empty()) text.append(" ").append(fault.choice);
    if (fault.against.option.empty()) {
      std::vector<std::string> needs;
      for (const Setting& setting : fault.needs) needs.push_back(SettingText(setting));
      return text.append(" needs ").append(Joined(needs, " or "));
    }
    text.append(" does not apply to ").append(SettingText(fault.against));
    if (fault.fixedText) text.append(", whose text is fixed");
    return text;
  }
  std::string operator()(const convert_options::NotTogether& fault) const {
    return fault.first + " and " + fault.second + " cannot stand together";
  }
  std::string operator()(const convert_options::AreaNotHeld& fault) const {
    if (fault.autoPalette) {
      return PastBudget("--palette auto counts the colours of the whole area", fault.width,
                        fault.height, fault.mostPixels) +
             ": name a --palette or give a FILE, or a smaller --size";
    }
    return PastBudget("--layout columns holds the whole area", fault.width, fault.height,
                      fault.mostPixels) +
           ": use --layout rows or pages, or a smaller --size";
  }
  std::string operator()(const convert_options::PaletteTooLarge& fault) const {
    std::string text = fault.palette;
    text.append(" holds ").append(std::to_string(fault.colours)).append(" colours, and --format ");
    return text.append(fault.format).append(" only ").append(std::to_string(fault.most));
  }
  std::string operator()(const convert_options::PlanesNotTricolour& fault) const {
    std::string text =
        "--planes takes a palette of 3 colours, the panel's black, white and "
        "colour in that order, and ";
    return text.append(fault.palette).append(" holds ").append(std::to_string(fault.colours));
  }
  std::string operator()(const convert_options::ArrayNotCompressed& fault) const {
    return PastBudget("--compress holds the whole array", fault.width, fault.height,
                      fault.mostPixels) +
           ": use a smaller --size, or leave out --compress";
  }
  std::string operator()(const convert_options::NameOfDecoder& fault) const {
    std::string text = fault.option;
    text.append(" cannot take '").append(fault.name).append("' with --compress: ");
    return text.append(fault.taken).append(" is a name of the decoders' headers");
  }
  std::string operator()(const convert_options::PictureNotTurned& fault) const {
    return PastBudget("--rotate and --flip hold the whole picture twice", fault.width, fault.height,
                      fault.mostPixels) +
           ": turn the picture beforehand";
  }
  std::string operator()(const convert_options::PictureNotScaled& fault) const {
    std::string text = "--resize ";
    text.append(fault.resize).append(" makes the picture ").append(std::to_string(fault.width));
    text.append("x").append(std::to_string(fault.height)).append(" pixels, more than ");
    text.append(std::to_string(fault.mostSide));
    return text.append(" on a side: cut the picture to the area's shape beforehand");
  }
};

// The kinds that some format has, as the help names them.
std::string KindPhrase(formats::PixelKind kind) {
  switch (kind) {
    case formats::PixelKind::kSet:
      return "mono";
    case formats::PixelKind::kGrey:
      return "the grey formats";
    case formats::PixelKind::kAlpha:
      return "the alpha formats";
    case formats::PixelKind::kColour:
      return "the colour formats";
    case formats::PixelKind::kIndex:
      return "the index formats";
  }
  return {};
}

bool SomeFormatIs(formats::PixelKind kind) {
  const auto all = formats::AllPixelFormats();
  return std::any_of(all.begin(), all.end(),
                     [&](const formats::PixelFormatFacts& facts) { return facts.kind == kind; });
}

std::string SizePhrase(convert_options::PixelSize size) {
  switch (size) {
    case convert_options::PixelSize::kUnderByte:
      return "formats under 8 bits";
    case convert_options::PixelSize::kByte:
      return "8-bit formats";
    case convert_options::PixelSize::kOverByte:
      return "formats over 8 bits";
  }
  return {};
}

// The values of a dimension that among holds and those it does not, by phrase.
template <typename Value, std::size_t N, typename Phrase>
void Split(const convert_options::Among<Value>& among, const std::array<Value, N>& all,
           Phrase phrase, std::vector<std::string>& held, std::vector<std::string>& missed) {
  for (const Value value : all) {
    std::string words = phrase(value);
    if (words.empty()) continue;
    (among.Holds(value) ? held : missed).push_back(std::move(words));
  }
}

// "with --layout rows or columns", or "not with --layout pages" where one alone is missed.
std::string Condition(std::string_view option, const std::vector<std::string>& held,
                      const std::vector<std::string>& missed) {
  if (missed.size() == 1) {
    return std::string("not with ").append(option).append(" ").append(missed.front());
  }
  return std::string("with ").append(option).append(" ").append(Joined(held, " or "));
}

// What of the picture's alpha a format or --alpha makes, as a condition names those
// missed; the alpha formats are left to kinds when these leave them out anyway.
std::string AlphaUsePhrase(convert_options::AlphaUse use) {
  switch (use) {
    case convert_options::AlphaUse::kComposed:
      return "formats without alpha";
    case convert_options::AlphaUse::kOpaqueField:
      return "an opaque alpha field";
    case convert_options::AlphaUse::kKeptField:
      return "--alpha keep and premultiplied";
    case convert_options::AlphaUse::kPlane:
      return "formats of an alpha plane";
    case convert_options::AlphaUse::kLevels:
      return "the alpha formats";
  }
  return {};
}

std::string SettingsText(const std::vector<Setting>& settings) {
  std::vector<std::string> names;
  for (const Setting& setting : settings) names.push_back(SettingText(setting));
  return Joined(names, " or ");
}

// What applies says: the formats it is for, and the conditions with the other options.
struct Where {
  std::string subject;
  std::vector<std::string> conditions;
};

Where WhereApplies(const Applies& applies) {
  using namespace convert_options;
  Where where;
  std::vector<std::string> kinds;
  std::vector<std::string> otherKinds;
  Split(
      applies.kinds, kAllKinds,
      [](formats::PixelKind kind) { return SomeFormatIs(kind) ? KindPhrase(kind) : std::string(); },
      kinds, otherKinds);
  if (!otherKinds.empty()) where.subject = Joined(kinds, " and ");
  std::vector<std::string> sizes;
  std::vector<std::string> otherSizes;
  Split(applies.sizes, kAllSizes, SizePhrase, sizes, otherSizes);
  if (!otherSizes.empty()) where.subject = Joined(sizes, " and ");
  std::vector<std::string> units;
  std::vector<std::string> otherUnits;
  Split(applies.units, kAllSizes, SizePhrase, units, otherUnits);
  if (!otherUnits.empty())
    where.subject = Joined(units, " and ") + " and the index formats' palettes";
  std::vector<std::string> uses;
  std::vector<std::string> otherUses;
  Split(
      applies.alphaUses, kAllAlphaUses,
      [&](AlphaUse use) {
        const bool leftToKinds =
            use == AlphaUse::kLevels && !applies.kinds.Holds(formats::PixelKind::kAlpha);
        return leftToKinds ? std::string() : AlphaUsePhrase(use);
      },
      uses, otherUses);
  if (!applies.alphaUses.Holds(AlphaUse::kComposed) && !applies.alphaUses.Holds(AlphaUse::kPlane)) {
    where.subject = "formats with an alpha field";
  } else if (!otherUses.empty()) {
    where.conditions.push_back("not for " + Joined(otherUses, " or "));
  }
  std::vector<std::string> layouts;
  std::vector<std::string> otherLayouts;
  Split(
      applies.layouts, kAllLayouts,
      [](formats::Layout layout) {
        return std::string(formats::NameOf(formats::LayoutNames(), layout));
      },
      layouts, otherLayouts);
  if (!otherLayouts.empty())
    where.conditions.push_back(Condition("--layout", layouts, otherLayouts));
  std::vector<std::string> rules;
  std::vector<std::string> otherRules;
  Split(
      applies.setRules, kAllSetRules,
      [](formats::SetRule rule) {
        return std::string(formats::NameOf(formats::SetRuleNames(), rule));
      },
      rules, otherRules);
  if (!otherRules.empty()) where.conditions.push_back(Condition("--set", rules, otherRules));
  std::vector<std::string> resizes;
  std::vector<std::string> otherResizes;
  Split(
      applies.resizes, kAllResizes,
      [](Resize resize) { return std::string(NameOfChoice(kResizeNames, resize)); }, resizes,
      otherResizes);
  if (!otherResizes.empty()) {
    where.conditions.push_back(Condition("--resize", resizes, otherResizes));
  }
  if (!applies.paletteArrays.Holds(PaletteArray::kLeftOut)) {
    where.conditions.emplace_back("not with an index format's --binary or --planes");
  }
  if (!applies.planes.Holds(Planes::kNone)) {
    where.conditions.push_back("with " +
                               SettingsText(SettingsMeeting(applies, Dimension::kPlanes)));
  } else if (!applies.planes.Holds(Planes::kTricolour)) {
    where.conditions.emplace_back("not with --planes");
  }
  if (!applies.arrays.Holds(Arrays::kSeveral)) {
    where.conditions.emplace_back(
        "not with a second array: an index format's palette, an alpha plane, --planes or "
        "--mask");
  } else if (!applies.arrays.Holds(Arrays::kSeveralBinary)) {
    where.conditions.emplace_back("not with --binary of several arrays (--planes, an alpha plane)");
  }
  if (!applies.areas.Holds(Area::kPictures)) {
    where.conditions.push_back("with " + SettingsText(SettingsMeeting(applies, Dimension::kArea)));
  }
  const bool declared = !applies.declarations.Holds(Declaration::kPlain);
  if (declared) {
    where.conditions.push_back("with " +
                               SettingsText(SettingsMeeting(applies, Dimension::kDeclaration)));
  }
  if (!applies.outputs.Holds(Output::kCText)) {
    where.conditions.push_back("with " +
                               SettingsText(SettingsMeeting(applies, Dimension::kOutput)));
  } else if (!applies.outputs.Holds(Output::kBinary) && !declared) {
    where.conditions.emplace_back("not with --binary");
  }
  if (!applies.storages.Holds(Storage::kPlain)) {
    where.conditions.push_back("with " +
                               SettingsText(SettingsMeeting(applies, Dimension::kStorage)));
  }
  if (!applies.animations.Holds(Animation::kFrames)) {
    where.conditions.emplace_back("not with --frames");
  }
  return where;
}

// "for formats under 8 bits", "not with --set nonwhite": a choice's note in its brackets.
std::string ChoiceNote(const Applies& applies) {
  const Where where = WhereApplies(applies);
  std::vector<std::string> parts;
  if (!where.subject.empty()) parts.push_back("for " + where.subject);
  parts.insert(parts.end(), where.conditions.begin(), where.conditions.end());
  return Joined(parts, ", ");
}

std::string ChoiceText(const OptionRow& row, const Choice& choice, const std::string& byDefault) {
  std::vector<std::string> notes;
  if (row.choicesInHelp == convert_options::ChoicesInHelp::kMeanings && !choice.help.empty()) {
    notes.push_back(choice.help);
  }
  if (std::string note = ChoiceNote(choice.applies); !note.empty()) notes.push_back(note);
  if (choice.name == byDefault) notes.emplace_back("the default");
  if (notes.empty()) return choice.name;
  std::string text = choice.name;
  text.append(" (");
  for (std::size_t i = 0; i < notes.size(); ++i) text.append(i > 0 ? "; " : "").append(notes[i]);
  return text.append(")");
}

}  // namespace

std::string OptionFaultText(const convert_options::OptionFault& fault) {
  return std::visit(FaultText{}, fault);
}

std::string WantedText(const OptionRow& row) {
  switch (row.kind) {
    case ValueKind::kChoice: {
      std::vector<std::string> names;
      for (const Choice& choice : row.choices) names.push_back(choice.name);
      if (names.size() > kMostNamedInTurn) return "one of " + Joined(names, ", ");
      return Joined(names, " or ");
    }
    case ValueKind::kWholeNumber:
      return "a whole number " + std::to_string(row.least) + ".." + std::to_string(row.most);
    case ValueKind::kPowerOfTwo:
      return "a power of two from " + std::to_string(row.least) + " to " + std::to_string(row.most);
    case ValueKind::kSize:
      return "WxH, two whole numbers from 1";
    case ValueKind::kColour:
      return "six hexadecimal digits RRGGBB";
    case ValueKind::kCName:
      return "a C identifier";
    case ValueKind::kAttribute:
      return "an attribute such as PROGMEM, without ; { } = or a comment";
    case ValueKind::kSectionName:
      return "a section name of letters, digits, _, . and $";
    case ValueKind::kFrames:
      return "all, a frame N or frames A-B, counted from 1";
    case ValueKind::kPalette: {
      std::vector<std::string> names;
      for (const Choice& choice : row.choices) names.push_back(choice.name);
      names.emplace_back("a palette FILE");
      return "one of " + Joined(names, ", ");
    }
    case ValueKind::kFlag:
      break;
  }
  return "no value";
}

std::string AppliesText(const Applies& applies) {
  const Where where = WhereApplies(applies);
  std::string text;
  if (!where.subject.empty()) text.append("For ").append(where.subject);
  for (const std::string& condition : where.conditions) {
    text.append(text.empty() ? "" : ", ").append(condition);
  }
  if (text.empty()) return text;
  if (text.front() >= 'a' && text.front() <= 'z')
    text.front() = static_cast<char>(text.front() - 'a' + 'A');
  return text.append(".");
}

std::string OptionHelpText(const OptionRow& row) {
  const std::string byDefault = row.current(convert_options::ConvertOptions{});
  std::string text = row.help;
  if (row.kind == ValueKind::kWholeNumber) {
    text.append(" (").append(std::to_string(row.least)).append(" to ");
    text.append(std::to_string(row.most)).append(")");
  }
  if (!row.choices.empty()) {
    std::vector<std::string> choices;
    for (const Choice& choice : row.choices) choices.push_back(ChoiceText(row, choice, byDefault));
    text.append(": ").append(Joined(choices, " or "));
  }
  text.append(".");
  if (row.kind == ValueKind::kPowerOfTwo) {
    text.append(" ").append(row.valueName).append(" is ").append(WantedText(row)).append(".");
  }
  if (!row.detail.empty()) text.append(" ").append(row.detail);
  if (row.kind == ValueKind::kWholeNumber && !byDefault.empty()) {
    text.append(" Default ").append(byDefault).append(".");
  }
  if (const std::string where = AppliesText(row.applies); !where.empty()) {
    text.append(" ").append(where);
  }
  return text;
}
