/*
 * Holds the one table of convert's options and answers what applies to a given set of them. The
 * table is made once, on first use, and stays constant; a row joins an option's help, choices and
 * conditions with a setter that writes a read value into ConvertOptions and a getter that gives it
 * back as text. Conditions are sets of values per dimension, and small functions derive each
 * dimension's value afresh from the options. A check finds the first dimension missed, then names
 * the setting that stands in the way, or, where a default does, the settings that would help.
 */
#include "convert_options/OptionTable.h"

#include <algorithm>

#include "common/HexDigits.h"
#include "convert_options/OutputArrays.h"
#include "convert_options/Presets.h"
#include "palette/NamedPalettes.h"

namespace convert_options {

namespace {

using formats::Dither;
using formats::Layout;
using formats::PixelKind;
using formats::SetRule;

// Where the options that shape the pixels apply: every output that encodes the area
// itself, the fixed texts of the two tools aside.
constexpr Among<Output> kPixelOutputs{Output::kCText, Output::kBinary, Output::kXbm};
// What the format, layout and orders may change: what no fixed text holds.
constexpr Among<Output> kOpenOutputs{Output::kCText, Output::kBinary};
// The texts of lines of values.
constexpr Among<Output> kLineOutputs{Output::kCText, Output::kXbm};
// The kinds whose values are levels, for --invert. Colour and index values are left out: an index
// taken from the highest would name another palette entry, not a lighter or darker shade.
constexpr Among<PixelKind> kLevelKinds{PixelKind::kSet, PixelKind::kGrey, PixelKind::kAlpha};

// The getter's text for a flag: empty stands for not given, as with the other getters that can
// have nothing to tell.
std::string Yes(bool on) { return on ? "on" : ""; }

// Two digits a channel, the high four bits first and red before green and blue, whatever order a
// COLORREF keeps them in. A red of 0x1F gives the digits at 1 and at 15 of kHexDigits. This is the
// RRGGBB form that --background takes, so the text can be given back as its value.
std::string ColourText(COLORREF colour) {
  std::string text;
  for (const std::uint8_t channel : {RedOf(colour), GreenOf(colour), BlueOf(colour)}) {
    text += kHexDigits[channel >> 4];
    text += kHexDigits[channel & 0xFu];
  }
  return text;
}

// The choices of one of the engine's named values, each with its page label, meaning and
// where it applies, its name the engine's own.
template <typename Value>
struct ChoiceOf {
  // Ties the row to the engine's list: Choices looks up its name there, so that a command line's
  // spelling is kept in one place.
  Value value;
  std::string label;
  std::string help;
  // A row that leaves this out gets a default Applies, the same value that MakeRows calls
  // anywhere.
  Applies applies = Applies();
};
// Builds a row's choices in the order written here, not in the order of names. That order matters,
// because a setter is handed the index of the choice, and Chosen leads from it back to the value.
template <typename Value>
std::vector<Choice> Choices(std::span<const formats::NamedValue<Value>> names,
                            std::initializer_list<ChoiceOf<Value>> rows) {
  std::vector<Choice> choices;
  for (const ChoiceOf<Value>& row : rows) {
    choices.push_back(
        {std::string(formats::NameOf(names, row.value)), row.label, row.help, row.applies});
  }
  return choices;
}
// The way back from Choices: index to choice, choice to name, name to value. Going by the name
// lets the table list choices in another order than the engine does. The index is not checked
// here, so it must come from this same row; fallback is taken when the engine does not know the
// name.
template <typename Value>
Value Chosen(std::span<const formats::NamedValue<Value>> names, const OptionRow& row,
             const Value& fallback, std::size_t index) {
  return formats::ValueNamed(names, row.choices[index].name).value_or(fallback);
}
// The same for the scale choices, whose names stand below the engine, beside the scaler's
// (common/ScaleChoices.h).
template <typename Value, std::size_t N>
std::vector<Choice> Choices(const std::array<ChoiceName<Value>, N>& names,
                            std::initializer_list<ChoiceOf<Value>> rows) {
  std::vector<Choice> choices;
  for (const ChoiceOf<Value>& row : rows) {
    choices.push_back(
        {std::string(NameOfChoice(names, row.value)), row.label, row.help, row.applies});
  }
  return choices;
}
template <typename Value, std::size_t N>
Value Chosen(const std::array<ChoiceName<Value>, N>& names, const OptionRow& row,
             const Value& fallback, std::size_t index) {
  return ChoiceNamed(names, row.choices[index].name).value_or(fallback);
}

// One choice for each format, in the order of AllPixelFormats and with none left out. The setter
// of --format uses the index of the choice directly in AllPixelFormats, without a lookup by name,
// so sorting or filtering this list alone would make it set a different format.
std::vector<Choice> FormatChoices() {
  std::vector<Choice> choices;
  for (const formats::PixelFormatFacts& facts : formats::AllPixelFormats()) {
    choices.push_back({std::string(facts.name), std::string(facts.name), {}, {}});
  }
  return choices;
}

// A preset's choice carries its own description as help and no condition. What the preset's
// options may be combined with is asked of those options, not of the preset.
std::vector<Choice> PresetChoices() {
  std::vector<Choice> choices;
  for (const Preset& preset : AllPresets())
    choices.push_back({preset.name, preset.name, preset.what, {}});
  return choices;
}

// auto, then the palettes of the palette core, each in its panels' index order; those
// not in a tricolour panel's order give no planes.
std::vector<Choice> PaletteChoices() {
  const Applies anywhere;
  // auto does not apply where the palette is left out, with --binary or --planes, since nothing
  // written would then tell which colours the values stand for. kNone has to stay among its
  // conditions: with a format that has no palette, auto is still the choice in force, and would
  // otherwise be faulted with mono or rgb565.
  std::vector<Choice> choices{
      {"auto", "auto (the picture's own)",
       "the picture's own colours, or as many as the format holds by median cut",
       anywhere.PaletteArrays({PaletteArray::kNone, PaletteArray::kWritten})}};
  for (const palette::NamedPalette& named : palette::NamedPalettes()) {
    // A palette out of the tricolour order still serves an index format; its choice misses only
    // once PlanesOf gives kTricolour, because the planes are told apart by the index alone.
    choices.push_back({std::string(named.name), std::string(named.name), std::string(named.what),
                       named.tricolour ? anywhere : anywhere.WithPlanes({Planes::kNone})});
  }
  return choices;
}

// The colour formats a palette's entries are written in: 16, 24 and 32 bits.
std::vector<Choice> PaletteFormatChoices() {
  std::vector<Choice> choices;
  for (const auto& [format, help] :
       {std::pair{formats::PixelFormat::kRgb565, "16 bits an entry"},
        std::pair{formats::PixelFormat::kRgb888, "the bytes R, G, B an entry"},
        std::pair{formats::PixelFormat::kArgb8888, "32 bits an entry, its alpha FF"}}) {
    // The name comes from the format's facts, so that the setter of --palette-format finds the
    // format again with PixelFormatNamed.
    const std::string name(formats::FactsOf(format).name);
    choices.push_back({name, name, help, {}});
  }
  return choices;
}

// For choices that stand for no named value of the engine and need no help beyond the label. Their
// setter has only the index to go by, so the order of the pairs is part of their meaning.
std::vector<Choice> Named(std::initializer_list<std::pair<std::string, std::string>> names) {
  std::vector<Choice> choices;
  for (const auto& [name, label] : names) choices.push_back({name, label, {}, {}});
  return choices;
}

// Declared ahead because of a circle: Rows calls MakeRows, the setters made there call Row, and
// Row calls Rows.
std::vector<OptionRow> MakeRows();

// The static is made at the first call, and once even when threads meet here. It is never changed
// afterwards, so the spans, references and pointers given out by the functions below stay valid
// until the program ends. MakeRows must not call Rows or Row while it runs, since that would enter
// this initialization again; the setters may, as they run only after the table stands.
const std::vector<OptionRow>& Rows() {
  static const std::vector<OptionRow> rows = MakeRows();
  return rows;
}

// Each setter finds its row's choices again by the option, for the choice's value.
const OptionRow& Row(Option option) {
  // The result is used without a test for the end, so an Option may be asked for only when
  // MakeRows has pushed a row for it. A new option needs its row before anything names it here.
  return *std::find_if(Rows().begin(), Rows().end(),
                       [&](const OptionRow& row) { return row.option == option; });
}

// A row of the table, written a field at a time.
class RowMaker {
 public:
  // The four fields that every row must have; whatever no later call sets keeps OptionRow's
  // default. The name includes its dashes, as OptionNamed compares the whole text.
  RowMaker(Option option, std::string name, std::string valueName, ValueKind kind) {
    row_.option = option;
    row_.name = std::move(name);
    row_.valueName = std::move(valueName);
    row_.kind = kind;
  }
  RowMaker& Help(std::string help, std::string detail = {}) {
    row_.help = std::move(help);
    row_.detail = std::move(detail);
    return *this;
  }
  // Keeps the bounds with the row and tests nothing. The setters store the number as it comes, so
  // a value has to be held against least and most before set is called.
  RowMaker& Range(int least, int most) {
    row_.least = least;
    row_.most = most;
    return *this;
  }
  // Replaces the row's conditions as a whole. Several conditions are therefore joined on one
  // Applies first and passed together; a second call would drop the first.
  RowMaker& Applying(const Applies& applies) {
    row_.applies = applies;
    return *this;
  }
  // The position of a choice in this list is what a setter later receives as value.choice, so
  // several setters rely on the order given.
  RowMaker& Choosing(std::vector<Choice> choices, ChoicesInHelp inHelp = ChoicesInHelp::kMeanings) {
    row_.choices = std::move(choices);
    row_.choicesInHelp = inHelp;
    return *this;
  }
  RowMaker& Label(std::string label) {
    row_.label = std::move(label);
    return *this;
  }
  // Both are plain function pointers, so the lambdas passed here can capture nothing; that is why
  // a setter finds its choices through Row instead of holding them. For a row with choices,
  // current should give a choice's name exactly, or CurrentChoice will not find it.
  RowMaker& Reads(void (*set)(ConvertOptions&, const Value&),
                  std::string (*current)(const ConvertOptions&)) {
    row_.set = set;
    row_.current = current;
    return *this;
  }
  // Moves the row out and leaves the maker spent, so it comes last in the chain and once.
  OptionRow Made() { return std::move(row_); }

 private:
  OptionRow row_;
};

std::vector<OptionRow> MakeRows() {
  using enum Option;
  using VK = ValueKind;
  // The starting point of the conditions below. It is const, so narrowing it for one row leaves it
  // as it was for the next.
  const Applies anywhere;
  // The order of the pushes is the order in which AllOptions hands the rows out.
  std::vector<OptionRow> rows;
  rows.push_back(
      RowMaker(kPreset, "--preset", "NAME", VK::kChoice)
          .Help("A group of the options below, set where it stands",
                "Options after it override it. maskcraft, panelcast and xbm stand for a fixed "
                "text: they start afresh, and an option after them that the text cannot hold "
                "does not apply. --list-presets shows what each sets.")
          .Choosing(PresetChoices(), ChoicesInHelp::kNames)
          .Label("Preset")
          // The reader applies a preset's options itself.
          .Reads(nullptr, [](const ConvertOptions&) { return std::string(); })
          .Made());
  // The outputs leave out XBM and the two fixed texts, which hold one format each; a --format that
  // such a text cannot take is told as not applying instead of being passed over.
  rows.push_back(
      RowMaker(kFormat, "--format", "FORMAT", VK::kChoice)
          .Help("The pixel format",
                "mono holds a bit set by --set, the grey formats levels of luminance, the "
                "alpha formats (a) the picture's alpha alone (0 transparent), the others "
                "colour channels narrowed to their top bits; docs/formats.md defines each to "
                "the bit.")
          .Applying(anywhere.Outputs(kOpenOutputs))
          .Choosing(FormatChoices(), ChoicesInHelp::kNames)
          .Label("Pixel format")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                options.encoding.format = formats::AllPixelFormats()[value.choice].format;
              },
              [](const ConvertOptions& options) {
                return std::string(formats::FactsOf(options.encoding.format).name);
              })
          .Made());
  rows.push_back(
      RowMaker(kPalette, "--palette", "PALETTE", VK::kPalette)
          .Help("The colours an index format's values stand for, a FILE or by name",
                "FILE is a GIMP palette (.gpl), a text of RRGGBB values, or a picture whose "
                "distinct colours are the palette, in the order it gives them; a name is never "
                "taken for a file (./bw names the file). A palette holds 2 to 256 colours, at "
                "most as many as the format's values. Each pixel is the index of its colour's "
                "nearest, by squared distance in sRGB, or as --dither spreads the error. C "
                "text writes the palette as NAME_palette, NAME_PALETTE_COUNT entries of "
                "--palette-format in the byte and channel orders; --binary and --planes write "
                "the values alone, for a panel of its own colours.")
          .Applying(anywhere.Kinds({PixelKind::kIndex}).Outputs(kOpenOutputs))
          .Choosing(PaletteChoices())
          .Label("Palette")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                // Text in the value means a FILE, and value.choice then says nothing, hence the
                // early return. The colours stay empty here, because reading the file is the front
                // end's task; until it has done so, the palette has a name and no entries.
                if (!value.text.empty()) {
                  options.palette = {value.text, true, {}};
                  return;
                }
                // The name is kept beside the colours, because PaletteChoice::Auto and the getter
                // go by it. For auto the colours stay empty, as the picture gives them later;
                // setting all three fields at once also clears what an earlier --palette FILE
                // left.
                const std::string& name = Row(kPalette).choices[value.choice].name;
                options.palette = {name, false,
                                   palette::PaletteNamed(name).value_or(palette::Palette{})};
              },
              [](const ConvertOptions& options) { return options.palette.name; })
          .Made());
  // The entries have a format only where they are written, which PaletteArrayOf grants to an index
  // format with neither --binary nor --planes.
  rows.push_back(
      RowMaker(kPaletteFormat, "--palette-format", "FORMAT", VK::kChoice)
          .Help("The format of the palette's entries")
          .Applying(anywhere.Kinds({PixelKind::kIndex}).PaletteArrays({PaletteArray::kWritten}))
          .Choosing(PaletteFormatChoices())
          .Label("Palette entries")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                // Goes by the choice's name, since PaletteFormatChoices lists only three of the
                // pixel formats and its indices do not match those of AllPixelFormats.
                options.paletteFormat =
                    formats::PixelFormatNamed(Row(kPaletteFormat).choices[value.choice].name)
                        .value_or(formats::PixelFormat::kRgb565);
              },
              [](const ConvertOptions& options) {
                return std::string(formats::FactsOf(options.paletteFormat).name);
              })
          .Made());
  // As with the other flags, the setter ignores its value and only switches on: giving the flag
  // twice changes nothing, and no value of it switches the planes off again.
  rows.push_back(
      RowMaker(kPlanes, "--planes", "", VK::kFlag)
          .Help("Writes the two 1-bit planes of a black, white and colour e-paper panel in "
                "place of the indices, one after the other, each packed as mono: NAME_bw, 1 "
                "white and 0 black, and NAME_colour, 1 the colour (red or yellow) and 0 none",
                "The palette is the panel's black, white and colour in that order: bwr, bwy, "
                "or a FILE of three colours; a pixel of the colour has 0 in NAME_bw.")
          .Applying(anywhere.Kinds({PixelKind::kIndex}).Outputs(kOpenOutputs))
          .Label("Tricolour planes")
          .Reads([](ConvertOptions& options, const Value&) { options.planes = true; },
                 [](const ConvertOptions& options) { return Yes(options.planes); })
          .Made());
  // The two choices do not replace one another: each call raises one of two booleans, so giving
  // the option twice inverts both planes. The index tells them apart, 0 for bw, so the order in
  // Choosing and the test in the setter have to change together.
  rows.push_back(
      RowMaker(kInvertPlane, "--invert-plane", "bw|colour", VK::kChoice)
          .Help("Flips every bit of a plane, for a controller that takes it the other way round",
                "Both may be given.")
          .Applying(anywhere.WithPlanes({Planes::kTricolour}).Outputs(kOpenOutputs))
          .Choosing({{"bw", "black/white", "the black/white plane: 1 black, 0 white", anywhere},
                     {"colour", "colour", "the colour plane: 0 the colour", anywhere}})
          .Label("Inverted plane")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                (value.choice == 0 ? options.polarity.invertBlackWhite
                                   : options.polarity.invertColour) = true;
              },
              [](const ConvertOptions& options) {
                // The text can name one choice, and bw goes first: with both planes inverted it
                // gives bw. Code that needs the whole state reads options.polarity.
                return std::string(options.polarity.invertBlackWhite ? "bw"
                                   : options.polarity.invertColour   ? "colour"
                                                                     : "");
              })
          .Made());
  // Both uses of an alpha field are listed because AlphaUseOf itself depends on this option. With
  // kOpaqueField alone, --alpha keep would turn the use into kKeptField and so rule itself out;
  // with kKeptField alone, composed would.
  rows.push_back(
      RowMaker(kAlpha, "--alpha", "HOW", VK::kChoice)
          .Help("What an alpha field holds")
          .Applying(anywhere.AlphaUses({AlphaUse::kOpaqueField, AlphaUse::kKeptField})
                        .Outputs(kOpenOutputs))
          .Choosing(Choices<formats::AlphaMode>(
              formats::AlphaModeNames(),
              {{formats::AlphaMode::kComposed, "composed (opaque)",
                "FF, the colours composed over the background"},
               {formats::AlphaMode::kKeep, "the picture's, colours unblended",
                "the picture's own alpha beside its own colours, unblended, 0 where it does "
                "not reach"},
               {formats::AlphaMode::kPremultiplied, "the picture's, colours premultiplied",
                "the picture's own alpha, each colour multiplied by it as the picture composed "
                "over black"}}))
          .Label("Alpha")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                options.encoding.alpha = Chosen(formats::AlphaModeNames(), Row(kAlpha),
                                                formats::AlphaMode::kComposed, value.choice);
              },
              [](const ConvertOptions& options) {
                return std::string(
                    formats::NameOf(formats::AlphaModeNames(), options.encoding.alpha));
              })
          .Made());
  // Two cases are let in: a colour format, whose PaletteArray is kNone, and an index format whose
  // palette is written. An index format with --binary or --planes is kept out, because its values
  // have no channels and the entries that have them are not there.
  rows.push_back(RowMaker(kChannelOrder, "--channel-order", "ORDER", VK::kChoice)
                     .Help("The order of a colour format's fields, and of an index format's "
                           "palette entries")
                     .Applying(anywhere.Kinds({PixelKind::kColour, PixelKind::kIndex})
                                   .PaletteArrays({PaletteArray::kNone, PaletteArray::kWritten})
                                   .Outputs(kOpenOutputs))
                     .Choosing(Choices<formats::ChannelOrder>(
                         formats::ChannelOrderNames(),
                         {{formats::ChannelOrder::kRgb, "rgb", "red in the highest bits"},
                          {formats::ChannelOrder::kBgr, "bgr",
                           "blue in the highest bits and red in the lowest, each field keeping its "
                           "width"}}))
                     .Label("Channel order")
                     .Reads(
                         [](ConvertOptions& options, const Value& value) {
                           options.encoding.channelOrder =
                               Chosen(formats::ChannelOrderNames(), Row(kChannelOrder),
                                      formats::ChannelOrder::kRgb, value.choice);
                         },
                         [](const ConvertOptions& options) {
                           return std::string(formats::NameOf(formats::ChannelOrderNames(),
                                                              options.encoding.channelOrder));
                         })
                     .Made());
  // pages alone carries a condition of its own: it packs several vertical pixels into a byte,
  // which takes pixels of fewer than 8 bits. With 1 bit a pixel a byte holds 8 rows of a column,
  // with 2 bits it holds 4.
  rows.push_back(
      RowMaker(kLayout, "--layout", "LAYOUT", VK::kChoice)
          .Help("How the pixels follow one another in memory")
          .Applying(anywhere.Outputs(kOpenOutputs))
          .Choosing(Choices<Layout>(
              formats::LayoutNames(),
              {{Layout::kRows, "rows", "left to right, top to bottom"},
               {Layout::kColumns, "columns", "top to bottom, left to right"},
               {Layout::kPages, "pages",
                "a byte holds vertical pixels of one column, the top one in the lowest bits, "
                "as SSD1306-class controllers take them",
                anywhere.Sizes({PixelSize::kUnderByte})}}))
          .Label("Layout")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                options.encoding.layout =
                    Chosen(formats::LayoutNames(), Row(kLayout), Layout::kRows, value.choice);
              },
              [](const ConvertOptions& options) {
                return std::string(
                    formats::NameOf(formats::LayoutNames(), options.encoding.layout));
              })
          .Made());
  // There is a choice of ends only where a byte holds several pixels, hence kUnderByte. The pages
  // layout is left out because it settles the matter itself, the top pixel taking the lowest bits.
  rows.push_back(
      RowMaker(kBitOrder, "--bit-order", "ORDER", VK::kChoice)
          .Help("Which end of a byte the first pixel takes",
                "Each row or column starts on a new byte.")
          .Applying(anywhere.Sizes({PixelSize::kUnderByte})
                        .Layouts({Layout::kRows, Layout::kColumns})
                        .Outputs(kOpenOutputs))
          .Choosing(Choices<formats::BitOrder>(
              formats::BitOrderNames(), {{formats::BitOrder::kMsb, "msb", "the highest bits"},
                                         {formats::BitOrder::kLsb, "lsb", "the lowest bits"}}))
          .Label("Bit order")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                options.encoding.bitOrder = Chosen(formats::BitOrderNames(), Row(kBitOrder),
                                                   formats::BitOrder::kMsb, value.choice);
              },
              [](const ConvertOptions& options) {
                return std::string(
                    formats::NameOf(formats::BitOrderNames(), options.encoding.bitOrder));
              })
          .Made());
  // Asks for the units, not the pixel's size, because UnitsOf counts the palette's entries too: an
  // index format of one byte or less still has a byte order when its entries are rgb565. Where the
  // palette is left out, that reason falls away, and the PaletteArrays condition says so.
  rows.push_back(
      RowMaker(kByteOrder, "--byte-order", "ORDER", VK::kChoice)
          .Help("The order of a value's bytes in memory",
                "The C values are the units as a little-endian processor reads them, so with "
                "big a 16-bit value holds its bytes swapped; the 24-bit formats are written "
                "byte by byte.")
          .Applying(anywhere.Units({PixelSize::kOverByte})
                        .PaletteArrays({PaletteArray::kNone, PaletteArray::kWritten})
                        .Outputs(kOpenOutputs))
          .Choosing(Choices<formats::ByteOrder>(
              formats::ByteOrderNames(),
              {{formats::ByteOrder::kLittle, "little",
                "as a little-endian processor keeps the value"},
               {formats::ByteOrder::kBig, "big (swapped)", "as SPI panels take it"}}))
          .Label("Byte order")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                options.encoding.byteOrder = Chosen(formats::ByteOrderNames(), Row(kByteOrder),
                                                    formats::ByteOrder::kLittle, value.choice);
              },
              [](const ConvertOptions& options) {
                return std::string(
                    formats::NameOf(formats::ByteOrderNames(), options.encoding.byteOrder));
              })
          .Made());
  rows.push_back(
      RowMaker(kSize, "--size", "WxH", VK::kSize)
          .Help("The area: the picture drawn over the background, unscaled at its top-left "
                "corner unless --resize and --anchor say otherwise, cut at the edges",
                "At most " + std::to_string(kMaxAreaPixels) +
                    " pixels in all, the decode step's limit. Default: the turned picture's "
                    "own size.")
          .Applying(anywhere.Outputs(kPixelOutputs))
          .Label("Size")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                // Width and height are set as a pair, so that the area is either given whole or is
                // the picture's own.
                options.width = value.width;
                options.height = value.height;
              },
              [](const ConvertOptions& options) {
                // The same test as AreaOf makes: one side alone counts as no size. With both the
                // text is as given, such as 128x64.
                if (!options.width || !options.height) return std::string();
                return std::to_string(*options.width) + "x" + std::to_string(*options.height);
              })
          .Made());
  // For choices that mean something only in an area set by --size; without one the area is the
  // turned picture's own size, and there is nothing to fit, fill or move within. none and top left
  // go without this condition, since they are the choices in force when nothing is asked, and
  // would else be faulted for every picture without --size.
  const Applies sized = anywhere.Areas({Area::kGiven});
  rows.push_back(RowMaker(kResize, "--resize", "HOW", VK::kChoice)
                     .Help("The picture's size in the area")
                     .Applying(anywhere.Outputs(kPixelOutputs))
                     .Choosing(Choices<Resize>(
                         kResizeNames,
                         {{Resize::kNone, "none", "the picture's own size"},
                          {Resize::kFit, "fit",
                           "the largest that fits, its aspect kept, background beside it", sized},
                          {Resize::kFill, "fill, cut at the edges",
                           "covers the area, its aspect kept, cut where it is over", sized},
                          {Resize::kStretch, "stretch", "the area's size", sized}}))
                     .Label("Scaling (into the size)")
                     .Reads(
                         [](ConvertOptions& options, const Value& value) {
                           options.scale.resize =
                               Chosen(kResizeNames, Row(kResize), Resize::kNone, value.choice);
                         },
                         [](const ConvertOptions& options) {
                           return std::string(NameOfChoice(kResizeNames, options.scale.resize));
                         })
                     .Made());
  rows.push_back(
      RowMaker(kAnchor, "--anchor", "PLACE", VK::kChoice)
          .Help("Where the picture lies in the area",
                "A centre's odd pixel of background falls right of and below the picture.")
          .Applying(anywhere.Outputs(kPixelOutputs))
          .Choosing(
              Choices<Anchor>(kAnchorNames, {{Anchor::kTopLeft, "top left", ""},
                                             {Anchor::kTop, "top", "", sized},
                                             {Anchor::kTopRight, "top right", "", sized},
                                             {Anchor::kLeft, "left", "", sized},
                                             {Anchor::kCenter, "centre", "", sized},
                                             {Anchor::kRight, "right", "", sized},
                                             {Anchor::kBottomLeft, "bottom left", "", sized},
                                             {Anchor::kBottom, "bottom", "", sized},
                                             {Anchor::kBottomRight, "bottom right", "", sized}}),
              ChoicesInHelp::kNames)
          .Label("Placement")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                options.scale.anchor =
                    Chosen(kAnchorNames, Row(kAnchor), Anchor::kTopLeft, value.choice);
              },
              [](const ConvertOptions& options) {
                return std::string(NameOfChoice(kAnchorNames, options.scale.anchor));
              })
          .Made());
  // A filter has work to do only when --resize is something other than none, so the condition
  // lists the three choices that scale.
  rows.push_back(
      RowMaker(kFilter, "--filter", "FILTER", VK::kChoice)
          .Help("How a scaled pixel is taken")
          .Applying(anywhere.Resizes({Resize::kFit, Resize::kFill, Resize::kStretch})
                        .Outputs(kPixelOutputs))
          .Choosing(Choices<Filter>(
              kFilterNames, {{Filter::kBox, "box (average)",
                              "the average of the picture under it, by covered area and alpha"},
                             {Filter::kNearest, "nearest (pixel art)",
                              "the pixel under its centre, for pixel art"}}))
          .Label("Scaling filter")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                options.scale.filter =
                    Chosen(kFilterNames, Row(kFilter), Filter::kBox, value.choice);
              },
              [](const ConvertOptions& options) {
                return std::string(NameOfChoice(kFilterNames, options.scale.filter));
              })
          .Made());
  // The background shows in the values only where the colours are composed over it. A kept alpha,
  // an alpha plane and the alpha formats carry the transparency themselves. The panelcast text is
  // among the outputs because it takes a background, while the masks text does not.
  rows.push_back(RowMaker(kBackground, "--background", "RRGGBB", VK::kColour)
                     .Help("The area's colour where the picture does not reach, as six hexadecimal "
                           "digits",
                           "Default: as for rgb565.")
                     .Applying(anywhere.AlphaUses({AlphaUse::kComposed, AlphaUse::kOpaqueField})
                                   .Outputs({Output::kCText, Output::kBinary, Output::kXbm,
                                             Output::kRgb565Stream}))
                     .Label("Background")
                     .Reads(
                         [](ConvertOptions& options, const Value& value) {
                           options.background = value.colour;
                           // Marks the colour as chosen, so that the front end's default does not
                           // stand in for it. The colour alone could not tell: --background may
                           // name the very colour that the field starts with.
                           options.backgroundGiven = true;
                         },
                         [](const ConvertOptions& options) {
                           return options.backgroundGiven ? ColourText(options.background)
                                                          : std::string();
                         })
                     .Made());
  // Only the formats of kind kSet have pixels that are set or not. The rule chosen here decides in
  // turn whether --threshold and the dithering methods apply.
  rows.push_back(
      RowMaker(kSet, "--set", "RULE", VK::kChoice)
          .Help("Which pixels are set")
          .Applying(anywhere.Kinds({PixelKind::kSet}).Outputs(kPixelOutputs))
          .Choosing(Choices<SetRule>(
              formats::SetRuleNames(),
              {{SetRule::kThreshold, "threshold", "those whose luminance is below --threshold"},
               {SetRule::kNonWhite, "not white",
                "every pixel that is not pure white, as displaytools masks sets them"}}))
          .Label("Set rule")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                options.encoding.set =
                    Chosen(formats::SetRuleNames(), Row(kSet), SetRule::kThreshold, value.choice);
              },
              [](const ConvertOptions& options) {
                return std::string(formats::NameOf(formats::SetRuleNames(), options.encoding.set));
              })
          .Made());
  // By the formula in the help, a grey of 127 has luminance (127000 + 500) / 1000 = 127, so 128
  // sets it and 127 does not. At the ends of the range, 0 sets no pixel, and 255 sets all but
  // those whose luminance is 255, such as pure white. The not-white rule uses no threshold, so the
  // option does not apply with it.
  rows.push_back(
      RowMaker(kThreshold, "--threshold", "N", VK::kWholeNumber)
          .Help("A pixel whose luminance (299 R + 587 G + 114 B + 500) / 1000 is below N is "
                "set")
          .Range(0, 255)
          .Applying(anywhere.Kinds({PixelKind::kSet})
                        .SetRules({SetRule::kThreshold})
                        .Outputs(kPixelOutputs))
          .Label("Threshold")
          .Reads([](ConvertOptions& options,
                    const Value& value) { options.encoding.threshold = value.number; },
                 [](const ConvertOptions& options) {
                   return std::to_string(options.encoding.threshold);
                 })
          .Made());
  // Shares the outputs of the options that shape pixels, XBM included, though XBM fixes the
  // format: the bits can be flipped without changing what the file declares.
  rows.push_back(
      RowMaker(kInvert, "--invert", "", VK::kFlag)
          .Help("Flips each bit of mono, and makes each level l of the grey and alpha formats "
                "the highest level less l")
          .Applying(anywhere.Kinds(kLevelKinds).Outputs(kPixelOutputs))
          .Label("Invert")
          .Reads([](ConvertOptions& options, const Value&) { options.encoding.invert = true; },
                 [](const ConvertOptions& options) { return Yes(options.encoding.invert); })
          .Made());
  // For the methods that spread an error or compare with a matrix. The not-white rule decides each
  // pixel by itself and leaves no error to spread; none goes without the condition, so that a
  // dither can stay none under that rule.
  const Applies thresholdOnly = anywhere.SetRules({SetRule::kThreshold});
  rows.push_back(
      RowMaker(kDither, "--dither", "METHOD", VK::kChoice)
          .Help("How each pixel's error is spread over its neighbours",
                "Each is defined in whole numbers, so that every front end sets the same "
                "bits.")
          .Applying(
              anywhere
                  .Kinds({PixelKind::kSet, PixelKind::kGrey, PixelKind::kAlpha, PixelKind::kIndex})
                  .Outputs(kPixelOutputs))
          .Choosing(Choices<Dither>(
              formats::DitherNames(),
              {{Dither::kNone, "none", "not at all"},
               {Dither::kFloydSteinberg, "Floyd-Steinberg", "by Floyd and Steinberg's four shares",
                thresholdOnly},
               {Dither::kAtkinson, "Atkinson", "by Atkinson's six shares of an eighth",
                thresholdOnly},
               {Dither::kOrdered, "ordered",
                "instead, each pixel compared with Bayer's 8 x 8 matrix", thresholdOnly}}))
          .Label("Dithering")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                options.encoding.dither =
                    Chosen(formats::DitherNames(), Row(kDither), Dither::kNone, value.choice);
              },
              [](const ConvertOptions& options) {
                return std::string(
                    formats::NameOf(formats::DitherNames(), options.encoding.dither));
              })
          .Made());
  // The degrees are worked out from the index: 0, 1, 2 and 3 give 0, 90, 180 and 270. A choice put
  // in between or in another order would therefore turn the picture wrongly. The getter writes the
  // same number, which is also the choice's name, so that CurrentChoice finds it.
  rows.push_back(
      RowMaker(kRotate, "--rotate", "DEGREES", VK::kChoice)
          .Help("Turns the picture clockwise before it is scaled and placed")
          .Applying(anywhere.Outputs(kPixelOutputs))
          .Choosing(Named({{"0", "none"}, {"90", "90°"}, {"180", "180°"}, {"270", "270°"}}),
                    ChoicesInHelp::kNames)
          .Label("Rotation (clockwise)")
          .Reads([](ConvertOptions& options,
                    const Value& value) { options.rotate = static_cast<int>(value.choice) * 90; },
                 [](const ConvertOptions& options) { return std::to_string(options.rotate); })
          .Made());
  // Like --invert-plane, each call adds a direction and takes none back. Both together amount to a
  // half turn.
  rows.push_back(
      RowMaker(kFlip, "--flip", "h|v", VK::kChoice)
          .Help("Mirrors the picture after turning it", "Both may be given.")
          .Applying(anywhere.Outputs(kPixelOutputs))
          .Choosing({{"h", "horizontal", "left to right", anywhere},
                     {"v", "vertical", "top to bottom", anywhere}})
          .Label("Flip (after rotating)")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                (value.choice == 0 ? options.flipHorizontal : options.flipVertical) = true;
              },
              [](const ConvertOptions& options) {
                // With both directions on, the text is h; the two booleans hold the full state.
                return std::string(options.flipHorizontal ? "h" : options.flipVertical ? "v" : "");
              })
          .Made());
  // Only the texts that are laid out in lines of values take this; the two exact tools' texts have
  // a layout of their own, and --binary has no lines.
  rows.push_back(RowMaker(kValuesPerLine, "--values-per-line", "N", VK::kWholeNumber)
                     .Help("The C text's values to a line")
                     .Range(1, 4096)
                     .Applying(anywhere.Outputs(kLineOutputs))
                     .Label("Values per line")
                     .Reads([](ConvertOptions& options,
                               const Value& value) { options.style.valuesPerLine = value.number; },
                            [](const ConvertOptions& options) {
                              return std::to_string(options.style.valuesPerLine);
                            })
                     .Made());
  // Wider than the other options of the text: the masks text takes it too, though it is fixed
  // otherwise. The setting is kept as the line end itself, not as a flag, so the getter has to
  // compare with CR LF to tell whether it was given.
  rows.push_back(
      RowMaker(kCrlf, "--crlf", "", VK::kFlag)
          .Help("Ends every line with CR LF instead of LF")
          .Applying(anywhere.Outputs({Output::kCText, Output::kXbm, Output::kMasks}))
          .Label("CR LF line ends")
          .Reads([](ConvertOptions& options, const Value&) { options.style.lineEnd = "\r\n"; },
                 [](const ConvertOptions& options) { return Yes(options.style.lineEnd == "\r\n"); })
          .Made());
  // Sets declare and leaves header as it is. If both come to be filled, DeclarationOf answers
  // kHeader, as it looks at header first. The name is stored as it comes, so its check as a C
  // identifier has to come before.
  rows.push_back(
      RowMaker(kDeclare, "--declare", "NAME", VK::kCName)
          .Help("Writes the values as a C declaration of the array NAME, of the format's C "
                "type, with NAME_WIDTH and NAME_HEIGHT beside it, in a text that compiles as "
                "it is and when included twice (an include guard NAME_H, #include <stdint.h>)",
                "One PICTURE a call. NAME is a C identifier that no keyword, standard type or "
                "macro of C or C++ takes, and none they reserve.")
          .Applying(anywhere.Outputs(kLineOutputs))
          .Label("Declare as")
          .Reads([](ConvertOptions& options, const Value& value) { options.declare = value.text; },
                 [](const ConvertOptions& options) { return options.declare; })
          .Made());
  rows.push_back(
      RowMaker(kHeader, "--header", "NAME", VK::kCName)
          .Help("Writes every PICTURE into one header NAME that compiles as C99 and C++17: an "
                "array named for each file (its name's stem made a C name, and a name "
                "already taken followed by _2, _3, ...), its size, and a table NAME of them "
                "in the order given")
          .Applying(anywhere.Outputs({Output::kCText}))
          .Label("Header")
          .Reads([](ConvertOptions& options, const Value& value) { options.header = value.text; },
                 [](const ConvertOptions& options) { return options.header; })
          .Made());
  // The mask keeps what the array beside it loses. It is therefore offered where the alpha is
  // composed away or its field is filled with FF, and not where the values or a plane already hold
  // the alpha. It needs a declaration, since NAME_mask is built on the array's name, and it does
  // not go with the planes.
  rows.push_back(
      RowMaker(kMask, "--mask", "", VK::kFlag)
          .Help("Writes NAME_mask beside each array: 1 bit a pixel, set where the picture's "
                "alpha is 128 or more, each row on whole bytes, its first pixel in the highest "
                "bit, as a firmware draws a picture with transparent pixels",
                "The colours under it are composed over the background as ever.")
          .Applying(anywhere.Kinds({PixelKind::kGrey, PixelKind::kColour, PixelKind::kIndex})
                        .AlphaUses({AlphaUse::kComposed, AlphaUse::kOpaqueField})
                        .WithPlanes({Planes::kNone})
                        .Outputs({Output::kCText})
                        .Declarations({Declaration::kDeclared, Declaration::kHeader}))
          .Label("Transparency mask")
          .Reads([](ConvertOptions& options, const Value&) { options.mask = true; },
                 [](const ConvertOptions& options) { return Yes(options.mask); })
          .Made());
  // kOpenOutputs holds kBinary itself, and has to: once the setter has run, the output is kBinary,
  // and a rule that took C text alone would make the option rule itself out.
  rows.push_back(
      RowMaker(kBinary, "--binary", "", VK::kFlag)
          .Help("Writes the raw bytes instead of C text")
          .Applying(anywhere.Outputs(kOpenOutputs))
          .Label("Binary")
          .Reads(
              [](ConvertOptions& options, const Value&) { options.output = Output::kBinary; },
              [](const ConvertOptions& options) { return Yes(options.output == Output::kBinary); })
          .Made());
  // A scheme compresses each pixel array of a still picture on its own: not an animation's
  // frames, nor the arrays of --binary, which no size would tell apart once compressed.
  const Applies still =
      anywhere.Animations({Animation::kStill}).ArrayCounts({Arrays::kOne, Arrays::kSeveral});
  // The row applies to any open output, while the conditions of still sit on the single schemes,
  // so that none stays allowed with frames and with several binary arrays. auto asks for C text on
  // top of still, because raw bytes have no place to name the scheme it picked.
  rows.push_back(
      RowMaker(kCompress, "--compress", "SCHEME", VK::kChoice)
          .Help("Stores the array compressed, for a decoder the firmware compiles (displaytools "
                "decoder)",
                "A compressed array is bytes (uint8_t), with NAME_COMPRESSION, "
                "NAME_DECODED_SIZE and for rle NAME_UNIT beside it, after a comment line that "
                "names the scheme and its bytes; --binary writes the compressed bytes alone. "
                "Each pixel array (the planes, an alpha plane, the mask) is compressed on its "
                "own, with its own macros (NAME_mask_COMPRESSION); a palette stays as it is. "
                "docs/formats.md defines each scheme to the bit.")
          .Applying(anywhere.Outputs(kOpenOutputs))
          .Choosing(
              {{"none", "none", "the bytes as they are", anywhere},
               {"rle", "rle", "a run length over the format's units, the smallest decoder", still},
               {"packbits", "PackBits", "TIFF's PackBits, over bytes", still},
               {"lz4", "LZ4", "LZ4 blocks, which find repeats anywhere before them", still},
               {"auto", "the smallest",
                "the scheme that stores the fewest bytes, the row index counted, named in "
                "the text",
                still.Outputs({Output::kCText})}})
          .Label("Compression")
          .Reads(
              [](ConvertOptions& options, const Value& value) {
                options.compression =
                    compress::CompressionNamed(Row(kCompress).choices[value.choice].name)
                        .value_or(compress::Compression::kNone);
              },
              [](const ConvertOptions& options) {
                return std::string(compress::CompressionName(options.compression));
              })
          .Made());
  // Three things have to hold: a C text, a name to build NAME_rows on, and a scheme from
  // --compress, since uncompressed rows begin at even steps and need no index. With auto the
  // option applies as well, because StorageOf counts auto as compressed before the scheme is
  // known.
  rows.push_back(
      RowMaker(kRowIndex, "--row-index", "", VK::kFlag)
          .Help("Declares beside the compressed array NAME_rows, where each row's codes begin "
                "and then the codes' end, so that the firmware decodes any row alone: a row of "
                "the rows layout, a page row of pages, a column of columns",
                "No code then runs across a row's end. The entries take 16 bits while the "
                "array holds at most 65535 bytes, else 32; none, which auto may take, has no "
                "index.")
          .Applying(anywhere.Outputs({Output::kCText})
                        .Declarations({Declaration::kDeclared, Declaration::kHeader})
                        .Storages({Storage::kCompressed}))
          .Label("Row index")
          .Reads([](ConvertOptions& options, const Value&) { options.rowIndex = true; },
                 [](const ConvertOptions& options) { return Yes(options.rowIndex); })
          .Made());
  // Each frame becomes one array, so an output that already makes several of a picture is ruled
  // out: --mask, --planes, or a format that gives more than one by itself.
  rows.push_back(
      RowMaker(kFrames, "--frames", "all|N|A-B", VK::kFrames)
          .Help("An animation's frames (GIF, WebP), counted from 1, each composed as a viewer "
                "shows it and converted as a picture: with --declare NAME or --header NAME one "
                "header of arrays NAME_frame_N and a table NAME of them with their delays in "
                "milliseconds; plain C text each frame's values after a line \"// frame N: D "
                "ms\"; --binary the frames' bytes one after another",
                "A still picture has one frame. One PICTURE a call; frames the picture does not "
                "hold fail with error 9, naming how many it holds.")
          .Applying(anywhere.ArrayCounts({Arrays::kOne}).Outputs(kOpenOutputs))
          .Label("Frames")
          .Reads([](ConvertOptions& options, const Value& value) { options.frames = value.frames; },
                 [](const ConvertOptions& options) {
                   // Empty when no frames are asked for, which means the picture as it is and not
                   // all of its frames.
                   return options.frames ? FrameSelectionText(*options.frames) : std::string();
                 })
          .Made());
  // The setter reduces the choice to whether it is the first, so u8 has to stay at index 0. The
  // getter has only two names to give, in line with the boolean behind them.
  rows.push_back(
      RowMaker(kArrayType, "--array-type", "TYPE", VK::kChoice)
          .Help("The C type of the arrays' values")
          .Applying(anywhere.Outputs({Output::kCText}))
          .Choosing({{"u8", "bytes",
                      "uint8_t, the bytes of the memory, right on any processor whatever the "
                      "byte order",
                      anywhere},
                     {"unit", "the format's", "the format's own unit", anywhere}})
          .Label("Array type")
          .Reads([](ConvertOptions& options,
                    const Value& value) { options.placement.bytes = value.choice == 0; },
                 [](const ConvertOptions& options) {
                   return std::string(options.placement.bytes ? "u8" : "unit");
                 })
          .Made());
  // Shared by the attribute, the section and the alignment: each is written onto an array's
  // declaration, which plain C values do not have.
  const Applies declared = anywhere.Outputs({Output::kCText})
                               .Declarations({Declaration::kDeclared, Declaration::kHeader});
  rows.push_back(
      RowMaker(kAttribute, "--attribute", "TEXT", VK::kAttribute)
          .Help("TEXT after each array's name, such as PROGMEM")
          .Applying(declared)
          .Label("Attribute")
          .Reads([](ConvertOptions& options,
                    const Value& value) { options.placement.attribute = value.text; },
                 [](const ConvertOptions& options) { return options.placement.attribute; })
          .Made());
  rows.push_back(
      RowMaker(kSection, "--section", "NAME", VK::kSectionName)
          .Help("Each array in the linker section NAME, as __attribute__((section(\"NAME\")))")
          .Applying(declared)
          .Label("Section")
          .Reads([](ConvertOptions& options,
                    const Value& value) { options.placement.section = value.text; },
                 [](const ConvertOptions& options) { return options.placement.section; })
          .Made());
  rows.push_back(RowMaker(kAlign, "--align", "N", VK::kPowerOfTwo)
                     .Help("Each array aligned to N bytes, as __attribute__((aligned(N)))")
                     .Range(1, 4096)
                     .Applying(declared)
                     .Label("Alignment")
                     .Reads([](ConvertOptions& options,
                               const Value& value) { options.placement.align = value.number; },
                            [](const ConvertOptions& options) {
                              // 0 means that no alignment was given. The range begins at 1, so the
                              // option itself cannot ask for 0, and the empty text is never
                              // mistaken for a given value.
                              return options.placement.align > 0
                                         ? std::to_string(options.placement.align)
                                         : std::string();
                            })
                     .Made());
  // The option is a negative kept as a positive: the companion is on from the start and the flag
  // turns it off, so the getter reports the flag as given when the field is false.
  rows.push_back(
      RowMaker(kNoCompanion, "--no-companion", "", VK::kFlag)
          .Help("Does not create the empty companion file OUTPUT_2")
          .Applying(anywhere.Outputs({Output::kRgb565Stream}))
          .Label("No companion")
          .Reads([](ConvertOptions& options, const Value&) { options.companion = false; },
                 [](const ConvertOptions& options) { return Yes(!options.companion); })
          .Made());
  return rows;
}

}  // namespace

// auto counts as compressed, as Compresses asks only whether the setting differs from kNone. The
// scheme that auto settles on is not known at this point, and may turn out to be none.
Storage StorageOf(const ConvertOptions& options) {
  return options.Compresses() ? Storage::kCompressed : Storage::kPlain;
}

// Goes by whether frames were asked for, not by what the picture holds: --frames all on a still
// picture is kFrames, and an animation without the option is kStill.
Animation AnimationOf(const ConvertOptions& options) {
  return options.frames ? Animation::kFrames : Animation::kStill;
}

// Both sides have to be there; one alone leaves the area the picture's own.
Area AreaOf(const ConvertOptions& options) {
  return options.width && options.height ? Area::kGiven : Area::kPictures;
}

// Sorts by bits: 1, 2 or 4 give kUnderByte, 8 gives kByte, and 16, 24 or 32 give kOverByte. It
// takes the facts rather than the options, so that UnitsOf can ask it about the palette's entries
// too.
PixelSize PixelSizeOf(const formats::PixelFormatFacts& facts) {
  if (facts.bitsPerPixel < 8) return PixelSize::kUnderByte;
  return facts.bitsPerPixel == 8 ? PixelSize::kByte : PixelSize::kOverByte;
}

namespace {

bool IsIndexed(const ConvertOptions& options) {
  return formats::FactsOf(options.encoding.format).kind == PixelKind::kIndex;
}

}  // namespace

// The kind is asked first, so that --planes or --binary with a format that has no palette gives
// kNone and not kLeftOut. For an index format, C text gives kWritten, while --binary or --planes
// gives kLeftOut, and that is what rules out auto, --palette-format and the orders of the entries.
PaletteArray PaletteArrayOf(const ConvertOptions& options) {
  if (!IsIndexed(options)) return PaletteArray::kNone;
  if (options.output == Output::kBinary || options.planes) return PaletteArray::kLeftOut;
  return PaletteArray::kWritten;
}

// A preset's planes, which a later format makes moot, are none.
Planes PlanesOf(const ConvertOptions& options) {
  return options.planes && IsIndexed(options) ? Planes::kTricolour : Planes::kNone;
}

// The order of the tests decides. The alpha formats come first, then those with a plane for the
// alpha, then those without any alpha field; only what is left looks at --alpha. So a keep set
// earlier has no effect once the format has no field: with rgb565 the answer is kComposed whatever
// --alpha says.
AlphaUse AlphaUseOf(const ConvertOptions& options) {
  const formats::PixelFormatFacts& facts = formats::FactsOf(options.encoding.format);
  if (facts.kind == PixelKind::kAlpha) return AlphaUse::kLevels;
  if (facts.alphaPlaneBits > 0) return AlphaUse::kPlane;
  if (!facts.HasAlphaField()) return AlphaUse::kComposed;
  return options.encoding.alpha == formats::AlphaMode::kComposed ? AlphaUse::kOpaqueField
                                                                 : AlphaUse::kKeptField;
}

// The larger of the values' size and, where the palette is written, its entries' size. Indices of
// 2 bits with rgb565 entries give the greater of kUnderByte and kOverByte, so --byte-order
// applies. std::max compares by the enumerators' order, so PixelSize has to keep rising with the
// size.
PixelSize UnitsOf(const ConvertOptions& options) {
  const PixelSize values = PixelSizeOf(formats::FactsOf(options.encoding.format));
  if (PaletteArrayOf(options) != PaletteArray::kWritten) return values;
  return std::max(values, PixelSizeOf(formats::FactsOf(options.paletteFormat)));
}

// A single array is kOne in C text and --binary alike. Several are split by output, because in raw
// bytes nothing marks where one ends and the next begins, which matters once they are compressed.
Arrays ArraysOf(const ConvertOptions& options) {
  if (OutputArraysOf(options).size() == 1) return Arrays::kOne;
  return options.output == Output::kBinary ? Arrays::kSeveralBinary : Arrays::kSeveral;
}

// 2 bits give 4 colours and 8 bits give 256. The level channel of an index format is the index
// itself, so the result means a palette's size only for formats of that kind.
int MostPaletteColours(const ConvertOptions& options) {
  return 1 << formats::FactsOf(options.encoding.format).BitsOf(formats::Channel::kLevel);
}

// Tests one dimension by itself and derives its value from the options at each call, so nothing
// has to be refreshed after a setter has run. The derived dimensions hang together: one change of
// format can move the kind, the sizes, the palette, the planes and the alpha's use at once.
bool Meets(const Applies& applies, Dimension dimension, const ConvertOptions& options) {
  const formats::PixelFormatFacts& facts = formats::FactsOf(options.encoding.format);
  switch (dimension) {
    case Dimension::kOutput:
      return applies.outputs.Holds(options.output);
    case Dimension::kKind:
      return applies.kinds.Holds(facts.kind);
    case Dimension::kSize:
      return applies.sizes.Holds(PixelSizeOf(facts));
    case Dimension::kLayout:
      return applies.layouts.Holds(options.encoding.layout);
    case Dimension::kSetRule:
      return applies.setRules.Holds(options.encoding.set);
    case Dimension::kDeclaration:
      return applies.declarations.Holds(options.DeclarationOf());
    case Dimension::kResize:
      return applies.resizes.Holds(options.scale.resize);
    case Dimension::kArea:
      return applies.areas.Holds(AreaOf(options));
    case Dimension::kPaletteArray:
      return applies.paletteArrays.Holds(PaletteArrayOf(options));
    case Dimension::kPlanes:
      return applies.planes.Holds(PlanesOf(options));
    case Dimension::kAlphaUse:
      return applies.alphaUses.Holds(AlphaUseOf(options));
    case Dimension::kUnits:
      return applies.units.Holds(UnitsOf(options));
    case Dimension::kArrays:
      return applies.arrays.Holds(ArraysOf(options));
    case Dimension::kStorage:
      return applies.storages.Holds(StorageOf(options));
    case Dimension::kAnimation:
      return applies.animations.Holds(AnimationOf(options));
  }
  // Reached only by a Dimension without a case above, which then counts as met: a new dimension
  // rules out nothing until it has its case here.
  return true;
}

// The order of kAllDimensions decides which miss is told when there are several, and so which
// setting a fault names. No value means that every dimension is met.
std::optional<Dimension> FirstMissed(const Applies& applies, const ConvertOptions& options) {
  for (const Dimension dimension : kAllDimensions) {
    if (!Meets(applies, dimension, options)) return dimension;
  }
  return std::nullopt;
}

// Compares the whole name, case included. The pointer leads into this row's own choices, so it
// lasts as long as the row does; null means that no choice has the name.
const Choice* OptionRow::ChoiceNamed(std::string_view choiceName) const {
  const auto found = std::find_if(choices.begin(), choices.end(),
                                  [&](const Choice& choice) { return choice.name == choiceName; });
  return found == choices.end() ? nullptr : &*found;
}

const Choice* OptionRow::CurrentChoice(const ConvertOptions& options) const {
  // A palette's choices are its names; a FILE is none of them.
  if ((kind != ValueKind::kChoice && kind != ValueKind::kPalette) || current == nullptr) {
    return nullptr;
  }
  // Without this test a FILE whose name equals a choice's, such as one called bwr, would be taken
  // for that named palette, since the getter gives the bare name in both cases.
  if (kind == ValueKind::kPalette && options.palette.file) return nullptr;
  // An empty text, as from --flip when neither direction is on, matches no choice and gives null.
  return ChoiceNamed(current(options));
}

std::span<const OptionRow> AllOptions() { return Rows(); }

const OptionRow& RowOf(Option option) { return Row(option); }

// Looks up the name as typed, dashes included, and gives null for an unknown one. This is the
// lookup for text from outside; Row and RowOf take an Option and expect it to be there.
const OptionRow* OptionNamed(std::string_view name) {
  const auto found = std::find_if(Rows().begin(), Rows().end(),
                                  [&](const OptionRow& row) { return row.name == name; });
  return found == Rows().end() ? nullptr : &*found;
}

// Names the setting that gives a dimension its present value, so that a fault can say what an
// option does not apply to. An empty Setting means that a default is behind it and there is no
// option to name. A case that breaks out of the switch lays the value to --format instead.
Setting SettingOf(Dimension dimension, const ConvertOptions& options, bool* fixedText) {
  // Cleared first, so that the caller's flag is right on every path; only a fixed output raises
  // it. The pointer may be null when the caller does not ask.
  if (fixedText != nullptr) *fixedText = false;
  switch (dimension) {
    case Dimension::kOutput:
      if (options.output == Output::kCText) return {};
      if (options.output == Output::kBinary) return {"--binary", ""};
      if (fixedText != nullptr) *fixedText = true;
      // The result is used without a test, so each output other than C text and --binary needs a
      // preset that PresetOfOutput can find.
      return {"--preset", PresetOfOutput(options.output)->name};
    case Dimension::kKind:
    case Dimension::kSize:
      return {"--format", RowOf(Option::kFormat).current(options)};
    case Dimension::kLayout:
      return {"--layout", RowOf(Option::kLayout).current(options)};
    case Dimension::kSetRule:
      return {"--set", RowOf(Option::kSet).current(options)};
    case Dimension::kDeclaration:
      switch (options.DeclarationOf()) {
        case Declaration::kPlain:
          return {};
        case Declaration::kDeclared:
          return {"--declare", options.declare};
        case Declaration::kHeader:
          return {"--header", options.header};
      }
      return {};
    case Dimension::kResize:
      return {"--resize", RowOf(Option::kResize).current(options)};
    case Dimension::kArea:
      if (AreaOf(options) == Area::kPictures) return {};
      return {"--size", RowOf(Option::kSize).current(options)};
    case Dimension::kPaletteArray:
      // kNone and kWritten come of the format, so only kLeftOut has an option to blame. When
      // --planes and --binary are both given, --planes is named.
      if (PaletteArrayOf(options) != PaletteArray::kLeftOut) break;
      if (options.planes) return {"--planes", ""};
      return {"--binary", ""};
    case Dimension::kPlanes:
      if (PlanesOf(options) == Planes::kNone) return {};
      return {"--planes", ""};
    case Dimension::kAlphaUse:
      // Of the alpha's uses only kKeptField comes from --alpha; the others are laid to the format.
      if (AlphaUseOf(options) != AlphaUse::kKeptField) break;
      return {"--alpha", RowOf(Option::kAlpha).current(options)};
    case Dimension::kUnits:
      break;
    case Dimension::kArrays:
      // --mask is asked before --planes. With neither, several arrays can only come of the format,
      // which the break leads to.
      if (options.mask) return {"--mask", ""};
      if (PlanesOf(options) == Planes::kTricolour) return {"--planes", ""};
      break;
    case Dimension::kStorage:
      if (StorageOf(options) == Storage::kPlain) return {};
      return {"--compress", RowOf(Option::kCompress).current(options)};
    case Dimension::kAnimation:
      if (AnimationOf(options) == Animation::kStill) return {};
      return {"--frames", RowOf(Option::kFrames).current(options)};
  }
  // What the format itself makes so.
  return {"--format", RowOf(Option::kFormat).current(options)};
}

// Only the dimensions that a default without an option can miss are asked: the output (C
// text), the declaration (none), the area (the picture's own size), the planes (none),
// the storage (the bytes as they are) and the animation (a still picture).
std::vector<Setting> SettingsMeeting(const Applies& applies, Dimension dimension) {
  std::vector<Setting> settings;
  if (dimension == Dimension::kOutput) {
    for (const Output output : kAllOutputs) {
      // C text is skipped because no option asks for it. For --no-companion, which takes the
      // panelcast text alone, the loop passes the other outputs and leaves one setting, --preset
      // panelcast.
      if (!applies.outputs.Holds(output) || output == Output::kCText) continue;
      if (output == Output::kBinary) {
        settings.push_back({"--binary", ""});
      } else {
        settings.push_back({"--preset", PresetOfOutput(output)->name});
      }
    }
  }
  if (dimension == Dimension::kDeclaration) {
    // The values stay empty, as any name would do. A rule that takes both forms, such as that of
    // --row-index, gives both settings, --declare first.
    if (applies.declarations.Holds(Declaration::kDeclared)) settings.push_back({"--declare", ""});
    if (applies.declarations.Holds(Declaration::kHeader)) settings.push_back({"--header", ""});
  }
  if (dimension == Dimension::kArea && applies.areas.Holds(Area::kGiven)) {
    settings.push_back({"--size", ""});
  }
  if (dimension == Dimension::kPlanes && applies.planes.Holds(Planes::kTricolour)) {
    settings.push_back({"--planes", ""});
  }
  if (dimension == Dimension::kStorage && applies.storages.Holds(Storage::kCompressed)) {
    settings.push_back({"--compress", ""});
  }
  if (dimension == Dimension::kAnimation && applies.animations.Holds(Animation::kFrames)) {
    settings.push_back({"--frames", ""});
  }
  // Stays empty for a dimension not asked above, so a caller has to be ready for a fault without
  // needs.
  return settings;
}

// With a choice given, only the choice's own conditions are asked, not the row's. To learn whether
// an option and its choice both apply, it takes two calls, one with null and one with the choice.
std::optional<NotApplicable> WhyNotApplicable(const OptionRow& row, const Choice* choice,
                                              const ConvertOptions& options) {
  const Applies& applies = choice != nullptr ? choice->applies : row.applies;
  const std::optional<Dimension> missed = FirstMissed(applies, options);
  if (!missed) return std::nullopt;
  NotApplicable fault;
  fault.option = row.name;
  if (choice != nullptr) fault.choice = choice->name;
  fault.against = SettingOf(*missed, options, &fault.fixedText);
  // A rule that takes several arrays in C text misses only their --binary.
  if (*missed == Dimension::kArrays && applies.arrays.Holds(Arrays::kSeveral)) {
    // For example, --planes --binary --compress rle gives kSeveralBinary, and SettingOf names
    // --planes. But rle takes several arrays in C text, so the planes are not what stands in the
    // way, and the fault names --binary instead.
    fault.against = {"--binary", ""};
  }
  // Only a default in the way leaves against empty. --row-index with --declare but no --compress
  // misses the storage, which SettingOf gives no option for, and needs then holds --compress.
  if (fault.against.option.empty()) fault.needs = SettingsMeeting(applies, *missed);
  return fault;
}

}  // namespace convert_options
