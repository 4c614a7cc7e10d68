// convert's options as the one reader takes them, and what it refuses in the words both
// front ends print: every option that does not apply where the others come to, named
// with what it does not apply to.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "convert_options/ConvertOptions.h"
#include "convert_options/OptionTable.h"
#include "convert_options/Presets.h"
#include "words/ConvertOptionWords.h"

namespace convert_options {
namespace {

using formats::BitOrder;
using formats::ByteOrder;
using formats::ChannelOrder;
using formats::Dither;
using formats::Layout;
using formats::PixelFormat;
using formats::SetRule;

std::variant<ConvertOptions, OptionFault> Read(std::vector<std::string> arguments) {
  return ReadConvertOptions(arguments);
}

ConvertOptions ReadWell(std::vector<std::string> arguments) {
  auto read = Read(arguments);
  if (auto* fault = std::get_if<OptionFault>(&read)) ADD_FAILURE() << OptionFaultText(*fault);
  return std::get_if<ConvertOptions>(&read) ? std::get<ConvertOptions>(read) : ConvertOptions{};
}

// The words of the fault of arguments, or "" when they are read well.
std::string FaultOf(std::vector<std::string> arguments) {
  const auto read = Read(arguments);
  const auto* fault = std::get_if<OptionFault>(&read);
  return fault != nullptr ? OptionFaultText(*fault) : std::string();
}

TEST(ReadConvertOptions, TakesEveryOptionWhereItApplies) {
  const ConvertOptions grey =
      ReadWell({"--format", "grey4",    "--layout",  "columns",      "--bit-order",
                "lsb",      "--size",   "10x20",     "--background", "a0B1c2",
                "--dither", "atkinson", "--rotate",  "270",          "--flip",
                "h",        "--flip",   "v",         "--invert",     "--values-per-line",
                "8",        "--crlf",   "--declare", "logo_1"});
  EXPECT_EQ(grey.encoding.format, PixelFormat::kGrey4);
  EXPECT_EQ(grey.encoding.layout, Layout::kColumns);
  EXPECT_EQ(grey.encoding.bitOrder, BitOrder::kLsb);
  EXPECT_EQ(grey.width, 10);
  EXPECT_EQ(grey.height, 20);
  EXPECT_EQ(grey.background, MakeColorRef(0xA0, 0xB1, 0xC2));
  EXPECT_TRUE(grey.backgroundGiven);
  EXPECT_EQ(grey.encoding.dither, Dither::kAtkinson);
  EXPECT_EQ(grey.rotate, 270);
  EXPECT_TRUE(grey.flipHorizontal && grey.flipVertical);
  EXPECT_TRUE(grey.encoding.invert);
  EXPECT_EQ(grey.style.valuesPerLine, 8);
  EXPECT_EQ(grey.style.lineEnd, "\r\n");
  EXPECT_EQ(grey.declare, "logo_1");
  EXPECT_EQ(grey.output, Output::kCText);

  const ConvertOptions mono = ReadWell({"--threshold", "50", "--set", "threshold"});
  EXPECT_EQ(mono.encoding.threshold, 50);
  EXPECT_EQ(mono.encoding.set, SetRule::kThreshold);

  const ConvertOptions colour =
      ReadWell({"--channel-order", "bgr", "--format", "rgb565", "--byte-order", "big"});
  EXPECT_EQ(colour.encoding.channelOrder, ChannelOrder::kBgr);
  EXPECT_EQ(colour.encoding.byteOrder, ByteOrder::kBig);

  const ConvertOptions alpha = ReadWell({"--format", "a4", "--layout", "pages", "--invert"});
  EXPECT_EQ(alpha.encoding.format, PixelFormat::kA4);

  EXPECT_FALSE(ReadWell({"--preset", "panelcast", "--no-companion"}).companion);

  const ConvertOptions scaled = ReadWell(
      {"--size", "8x4", "--resize", "fill", "--anchor", "bottom-right", "--filter", "nearest"});
  EXPECT_EQ(scaled.scale.resize, Resize::kFill);
  EXPECT_EQ(scaled.scale.anchor, Anchor::kBottomRight);
  EXPECT_EQ(scaled.scale.filter, Filter::kNearest);

  const ConvertOptions frames = ReadWell({"--frames", "2-5", "--binary"});
  EXPECT_EQ(frames.frames, (FrameSelection{2, 5}));
  EXPECT_EQ(ReadWell({"--frames", "all", "--header", "walk"}).frames, FrameSelection{});
  EXPECT_FALSE(ReadWell({}).frames.has_value());
}

// Scaling wants an area to scale into, which a preset may give; the anchor needs none.
// XBM's fixed text takes any picture's pixels, so it takes them all.
TEST(ReadConvertOptions, ScalesIntoTheSizeOfTheOptionsOrOfAPreset) {
  const ConvertOptions ssd = ReadWell({"--preset", "ssd1306", "--resize", "fit"});
  EXPECT_EQ(ssd.scale.resize, Resize::kFit);
  EXPECT_EQ(ssd.scale.filter, Filter::kBox);
  EXPECT_EQ(ssd.scale.anchor, Anchor::kTopLeft);
  const ConvertOptions xbm = ReadWell({"--preset", "xbm", "--size", "8x8", "--resize", "stretch",
                                       "--anchor", "center", "--filter", "nearest"});
  EXPECT_EQ(xbm.output, Output::kXbm);
  EXPECT_EQ(xbm.scale.resize, Resize::kStretch);
  ReadWell({"--size", "8x8", "--anchor", "bottom", "--resize", "none"});
  // A fixed text starts afresh: what stood before it is gone.
  const ConvertOptions reset =
      ReadWell({"--size", "8x8", "--resize", "fit", "--anchor", "top", "--preset", "maskcraft"});
  EXPECT_EQ(reset.scale.resize, Resize::kNone);
  EXPECT_EQ(reset.scale.anchor, Anchor::kTopLeft);
  EXPECT_EQ(ReadWell({"--frames", "1", "--preset", "xbm"}).frames, std::nullopt);
}

TEST(ReadConvertOptions, PresetsSetTheirGroupAndLaterOptionsOverrideIt) {
  const ConvertOptions ssd = ReadWell({"--preset", "ssd1306", "--size", "128x32"});
  EXPECT_EQ(ssd.encoding.format, PixelFormat::kMono);
  EXPECT_EQ(ssd.encoding.layout, Layout::kPages);
  EXPECT_EQ(ssd.width, 128);
  EXPECT_EQ(ssd.height, 32);

  const ConvertOptions spi = ReadWell({"--preset", "rgb565-spi"});
  EXPECT_EQ(spi.encoding.format, PixelFormat::kRgb565);
  EXPECT_EQ(spi.encoding.byteOrder, ByteOrder::kBig);

  const ConvertOptions masks = ReadWell({"--invert", "--preset", "maskcraft", "--crlf"});
  EXPECT_EQ(masks.output, Output::kMasks);
  EXPECT_EQ(masks.encoding.set, SetRule::kNonWhite);
  EXPECT_FALSE(masks.encoding.invert);
  EXPECT_EQ(masks.width, 32);

  const ConvertOptions stream = ReadWell({"--preset", "panelcast", "--background", "000000"});
  EXPECT_EQ(stream.output, Output::kRgb565Stream);
  EXPECT_EQ(stream.encoding.layout, Layout::kColumns);
  EXPECT_EQ(stream.width, 132);
  EXPECT_EQ(stream.height, 176);

  const ConvertOptions xbm = ReadWell({"--preset", "xbm", "--size", "8x8", "--declare", "x"});
  EXPECT_EQ(xbm.output, Output::kXbm);
  EXPECT_EQ(xbm.encoding.bitOrder, BitOrder::kLsb);

  const ConvertOptions after = ReadWell({"--preset", "maskcraft", "--preset", "rgb888"});
  EXPECT_EQ(after.output, Output::kCText);
  EXPECT_EQ(after.encoding.set, SetRule::kThreshold);
  EXPECT_FALSE(after.width.has_value());
}

// A preset's own settings are a starting point: what a later choice leaves moot is not
// an option given, so it is left unused, not refused.
TEST(ReadConvertOptions, LeavesAPresetsSettingThatNoLongerAppliesUnused) {
  const ConvertOptions mono = ReadWell({"--preset", "rgb565-spi", "--format", "mono"});
  EXPECT_EQ(mono.encoding.format, PixelFormat::kMono);
  EXPECT_EQ(FaultOf({"--preset", "rgb565-spi", "--format", "mono", "--byte-order", "big"}),
            "--byte-order does not apply to --format mono");
}

TEST(ReadConvertOptions, EveryPresetReadsWell) {
  for (const Preset& preset : AllPresets()) ReadWell({"--preset", preset.name});
}

TEST(Presets, WriteTheOptionsTheyStandFor) {
  EXPECT_EQ(PresetNamed("maskcraft")->OptionsText(),
            "--format mono --layout rows --size 32x32 --set nonwhite");
  EXPECT_EQ(PresetNamed("panelcast")->OptionsText(),
            "--format rgb565 --layout columns --size 132x176");
  EXPECT_EQ(PresetNamed("panelcast")->what,
            "the 132 x 176 RGB565 stream of displaytools rgb565, with its companion file");
}

// Rows and pages stream, whatever the area; columns and a turned picture are held whole,
// within a budget.
TEST(ReadConvertOptions, TakesAnyAreaThatIsNotHeldWholeAndAHeldOneWithinTheBudget) {
  ReadWell({"--size", "16384x16384"});
  ReadWell({"--layout", "pages", "--size", "16384x16384", "--rotate", "90"});
  ReadWell({"--layout", "columns", "--size", "4096x4096"});
}

TEST(WhyPictureNotTurned, RefusesAPictureTurnedPastTheBudget) {
  ConvertOptions rotated;
  rotated.rotate = 90;
  ConvertOptions flipped;
  flipped.flipVertical = true;
  EXPECT_EQ(WhyPictureNotTurned(rotated, 4096, 4096), std::nullopt);
  EXPECT_EQ(WhyPictureNotTurned(ConvertOptions{}, 8192, 8192), std::nullopt);
  const auto fault = WhyPictureNotTurned(flipped, 4096, 4097);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(OptionFaultText(*fault),
            "--rotate and --flip hold the whole picture twice in memory, and 4096x4097 is more "
            "than 16777216 pixels (4096x4096): turn the picture beforehand");
}

struct Refusal {
  std::vector<std::string> arguments;
  std::string words;
};

// Each option where it does not apply: to the format (by its kind or its bits), the
// layout, the set rule, the output or the declaration, whatever the order given; and a
// choice that does not apply, even one a preset set.
TEST(ReadConvertOptions, RefusesAnOptionWhereItDoesNotApplyNamingBoth) {
  const Refusal refusals[] = {
      {{"--format", "rgb565", "--invert"}, "--invert does not apply to --format rgb565"},
      {{"--invert", "--format", "argb8888"}, "--invert does not apply to --format argb8888"},
      {{"--format", "rgb565", "--bit-order", "lsb"},
       "--bit-order does not apply to --format rgb565"},
      {{"--format", "rgb565", "--threshold", "100"},
       "--threshold does not apply to --format rgb565"},
      {{"--format", "rgb565", "--set", "nonwhite"}, "--set does not apply to --format rgb565"},
      {{"--format", "grey4", "--threshold", "100"}, "--threshold does not apply to --format grey4"},
      {{"--byte-order", "big"}, "--byte-order does not apply to --format mono"},
      {{"--format", "grey8", "--byte-order", "little"},
       "--byte-order does not apply to --format grey8"},
      {{"--format", "rgb332", "--bit-order", "msb"},
       "--bit-order does not apply to --format rgb332"},
      {{"--layout", "pages", "--bit-order", "lsb"}, "--bit-order does not apply to --layout pages"},
      {{"--set", "nonwhite", "--threshold", "60"}, "--threshold does not apply to --set nonwhite"},
      {{"--threshold", "60", "--set", "nonwhite"}, "--threshold does not apply to --set nonwhite"},
      {{"--channel-order", "bgr"}, "--channel-order does not apply to --format mono"},
      {{"--format", "a2", "--channel-order", "rgb"},
       "--channel-order does not apply to --format a2"},
      {{"--format", "grey2", "--channel-order", "bgr"},
       "--channel-order does not apply to --format grey2"},
      {{"--format", "a8", "--background", "000000"}, "--background does not apply to --format a8"},
      {{"--format", "rgb888", "--dither", "ordered"}, "--dither does not apply to --format rgb888"},
      {{"--format", "rgb565", "--layout", "pages"},
       "--layout pages does not apply to --format rgb565"},
      {{"--preset", "ssd1306", "--format", "grey8"},
       "--layout pages does not apply to --format grey8"},
      {{"--set", "nonwhite", "--dither", "atkinson"},
       "--dither atkinson does not apply to --set nonwhite"},
      {{"--binary", "--crlf"}, "--crlf does not apply to --binary"},
      {{"--values-per-line", "4", "--binary"}, "--values-per-line does not apply to --binary"},
      {{"--binary", "--declare", "b"}, "--declare does not apply to --binary"},
      {{"--binary", "--header", "b"}, "--header does not apply to --binary"},
      {{"--binary", "--array-type", "u8"}, "--array-type does not apply to --binary"},
      {{"--align", "4"}, "--align needs --declare or --header"},
      {{"--section", ".x", "--binary"}, "--section does not apply to --binary"},
      {{"--no-companion"}, "--no-companion needs --preset panelcast"},
      {{"--format", "rgb565", "--no-companion"}, "--no-companion needs --preset panelcast"},
      {{"--preset", "maskcraft", "--format", "mono"},
       "--format does not apply to --preset maskcraft, whose text is fixed"},
      {{"--preset", "maskcraft", "--background", "FFFFFF"},
       "--background does not apply to --preset maskcraft, whose text is fixed"},
      {{"--preset", "panelcast", "--size", "10x10"},
       "--size does not apply to --preset panelcast, whose text is fixed"},
      {{"--preset", "panelcast", "--crlf"},
       "--crlf does not apply to --preset panelcast, whose text is fixed"},
      {{"--preset", "xbm", "--bit-order", "msb"},
       "--bit-order does not apply to --preset xbm, whose text is fixed"},
      {{"--preset", "xbm", "--binary"},
       "--binary does not apply to --preset xbm, whose text is fixed"},
      {{"--preset", "xbm", "--section", ".x"},
       "--section does not apply to --preset xbm, whose text is fixed"},
      {{"--preset", "xbm", "--header", "set"},
       "--header does not apply to --preset xbm, whose text is fixed"},
      {{"--resize", "fit"}, "--resize fit needs --size"},
      {{"--size", "8x8", "--preset", "xbm", "--resize", "fill"}, "--resize fill needs --size"},
      {{"--anchor", "center"}, "--anchor center needs --size"},
      // A scheme compresses each array on its own; --binary's several would run together.
      {{"--preset", "epd-bwr", "--binary", "--compress", "rle"},
       "--compress rle does not apply to --binary"},
      {{"--format", "rgb565a8", "--compress", "packbits", "--binary"},
       "--compress packbits does not apply to --binary"},
      {{"--format", "rgb565a8", "--binary", "--compress", "auto"},
       "--compress auto does not apply to --binary"},
      {{"--size", "8x8", "--preset", "xbm", "--anchor", "bottom-right"},
       "--anchor bottom-right needs --size"},
      {{"--filter", "nearest"}, "--filter does not apply to --resize none"},
      {{"--size", "8x8", "--filter", "box", "--resize", "none"},
       "--filter does not apply to --resize none"},
      {{"--preset", "maskcraft", "--anchor", "center"},
       "--anchor does not apply to --preset maskcraft, whose text is fixed"},
      {{"--preset", "panelcast", "--resize", "fit"},
       "--resize does not apply to --preset panelcast, whose text is fixed"},
      {{"--preset", "panelcast", "--filter", "nearest"},
       "--filter does not apply to --preset panelcast, whose text is fixed"},
      {{"--preset", "xbm", "--frames", "all"},
       "--frames does not apply to --preset xbm, whose text is fixed"},
      {{"--preset", "maskcraft", "--frames", "1"},
       "--frames does not apply to --preset maskcraft, whose text is fixed"},
      {{"--format", "rgb565", "--palette", "bw"}, "--palette does not apply to --format rgb565"},
      {{"--format", "index4", "--palette-format", "rgb888", "--binary"},
       "--palette-format does not apply to --binary"},
      {{"--format", "index1", "--palette", "acep7"},
       "--palette acep7 holds 7 colours, and --format index1 only 2"},
      {{"--format", "index2", "--palette", "acep7"},
       "--palette acep7 holds 7 colours, and --format index2 only 4"},
      {{"--format", "index2", "--binary"}, "--palette auto does not apply to --binary"},
      {{"--format", "index2", "--planes"}, "--palette auto does not apply to --planes"},
      {{"--format", "index2", "--palette", "bw", "--planes"},
       "--palette bw does not apply to --planes"},
      {{"--format", "index4", "--palette", "acep7", "--planes"},
       "--palette acep7 does not apply to --planes"},
      {{"--format", "grey2", "--planes"}, "--planes does not apply to --format grey2"},
      {{"--invert-plane", "bw"}, "--invert-plane needs --planes"},
      {{"--format", "index2", "--palette", "bwr", "--invert-plane", "colour"},
       "--invert-plane needs --planes"},
      {{"--format", "rgb565", "--alpha", "keep"}, "--alpha does not apply to --format rgb565"},
      {{"--format", "rgb565a8", "--alpha", "premultiplied"},
       "--alpha does not apply to --format rgb565a8"},
      {{"--format", "mono", "--mask", "--declare", "a"}, "--mask does not apply to --format mono"},
      {{"--format", "a8", "--mask", "--declare", "a"}, "--mask does not apply to --format a8"},
      {{"--format", "rgb565", "--mask"}, "--mask needs --declare or --header"},
      {{"--format", "rgb565", "--mask", "--binary"}, "--mask does not apply to --binary"},
      {{"--format", "argb8888", "--alpha", "keep", "--mask", "--declare", "a"},
       "--mask does not apply to --alpha keep"},
      {{"--preset", "epd-bwr", "--mask", "--declare", "a"}, "--mask does not apply to --planes"},
  };
  for (const Refusal& refusal : refusals) {
    EXPECT_EQ(FaultOf(refusal.arguments), refusal.words) << refusal.arguments.front();
  }
}

// What applies where stays taken: the same options where they do apply.
TEST(ReadConvertOptions, TakesTheSameOptionsWhereTheyApply) {
  const std::vector<std::string> taken[] = {
      {"--format", "rgb565", "--byte-order", "big"},
      {"--format", "grey4", "--invert", "--dither", "ordered"},
      {"--format", "a1", "--invert", "--dither", "floyd-steinberg", "--layout", "pages"},
      {"--set", "nonwhite", "--dither", "none"},
      {"--set", "threshold", "--threshold", "60", "--dither", "atkinson"},
      {"--format", "rgb332", "--channel-order", "bgr"},
      {"--preset", "xbm", "--invert", "--threshold", "90", "--crlf", "--declare", "x"},
      {"--preset", "xbm", "--size", "4x4", "--resize", "fill", "--filter", "nearest"},
      {"--filter", "nearest", "--resize", "stretch", "--size", "2x2", "--frames", "1-2"},
      {"--preset", "maskcraft", "--crlf"},
      {"--header", "set", "--align", "4", "--section", ".rodata", "--attribute", "PROGMEM"},
      {"--format", "grey2", "--layout", "pages", "--binary"},
      {"--format", "index4", "--palette", "acep7", "--binary", "--compress", "rle"},
      {"--format", "rgb565", "--declare", "p", "--mask", "--compress", "lz4"},
      {"--format", "rgb565a8", "--compress", "packbits"},
      {"--preset", "epd-bwr", "--compress", "auto", "--row-index", "--header", "h"},
  };
  for (const std::vector<std::string>& arguments : taken) {
    EXPECT_EQ(FaultOf(arguments), "") << arguments.front() << " " << arguments[1];
  }
}

TEST(ReadConvertOptions, NamesAWrongValueAndWhatTheOptionWants) {
  const Refusal refusals[] = {
      {{"--format", "rgb555"},
       "--format wants one of mono, grey2, grey4, grey8, a1, a2, a4, a8, index1, index2, "
       "index4, index8, rgb332, rgb444, rgb565, rgb666, rgb888, argb8888, rgb565a8, not "
       "'rgb555'"},
      {{"--format"}, "--format wants a value"},
      {{"--colour", "red"}, "unknown option '--colour'"},
      {{"--layout", "tiles"}, "--layout wants rows, columns or pages, not 'tiles'"},
      {{"--channel-order", "grb"}, "--channel-order wants rgb or bgr, not 'grb'"},
      {{"--size", "0x8"}, "--size wants WxH, two whole numbers from 1, not '0x8'"},
      {{"--size", "8"}, "--size wants WxH, two whole numbers from 1, not '8'"},
      {{"--size", "-8x8"}, "--size wants WxH, two whole numbers from 1, not '-8x8'"},
      {{"--size", "16385x16384"},
       "--size 16385x16384 is past the memory limit of 268435456 pixels"},
      {{"--threshold", "256"}, "--threshold wants a whole number 0..255, not '256'"},
      {{"--rotate", "45"}, "--rotate wants 0, 90, 180 or 270, not '45'"},
      {{"--flip", "d"}, "--flip wants h or v, not 'd'"},
      {{"--background", "F0F0F"}, "--background wants six hexadecimal digits RRGGBB, not 'F0F0F'"},
      {{"--values-per-line", "0"}, "--values-per-line wants a whole number 1..4096, not '0'"},
      {{"--declare", "9lives"}, "--declare wants a C identifier, not '9lives'"},
      {{"--declare", "static"}, "--declare cannot take 'static': it is a keyword of C or C++"},
      {{"--header", "uint8_t"}, "--header cannot take 'uint8_t': it is a standard type name"},
      {{"--declare", "a", "--header", "b"}, "--declare and --header cannot stand together"},
      {{"--preset", "st7789"},
       "--preset wants one of maskcraft, panelcast, ssd1306, xbm, rgb565-spi, rgb888, epd-bwr, "
       "epd-bwy, acep7, not 'st7789'"},
      {{"--array-type", "u16"}, "--array-type wants u8 or unit, not 'u16'"},
      {{"--declare", "a", "--attribute", "PROGMEM = {0}"},
       "--attribute wants an attribute such as PROGMEM, without ; { } = or a comment, not "
       "'PROGMEM = {0}'"},
      {{"--declare", "a", "--attribute", "x /* y"},
       "--attribute wants an attribute such as PROGMEM, without ; { } = or a comment, not "
       "'x /* y'"},
      {{"--declare", "a", "--section", ".data\")"},
       "--section wants a section name of letters, digits, _, . and $, not '.data\")'"},
      {{"--declare", "a", "--align", "3"}, "--align wants a power of two from 1 to 4096, not '3'"},
      {{"--layout", "columns", "--size", "4097x4096"},
       "--layout columns holds the whole area in memory, and 4097x4096 is more than 16777216 "
       "pixels (4096x4096): use --layout rows or pages, or a smaller --size"},
      {{"--resize", "shrink"}, "--resize wants none, fit, fill or stretch, not 'shrink'"},
      {{"--anchor", "middle"},
       "--anchor wants one of top-left, top, top-right, left, center, right, bottom-left, "
       "bottom, bottom-right, not 'middle'"},
      {{"--filter", "bilinear"}, "--filter wants box or nearest, not 'bilinear'"},
      {{"--frames", "0-2"},
       "--frames wants all, a frame N or frames A-B, counted from 1, not '0-2'"},
      {{"--frames", "3-2"},
       "--frames wants all, a frame N or frames A-B, counted from 1, not '3-2'"},
  };
  for (const Refusal& refusal : refusals) {
    EXPECT_EQ(FaultOf(refusal.arguments), refusal.words) << refusal.arguments.front();
  }
}

// The web page reads the options as they stand, to enable its controls by what applies.
TEST(ReadConvertSettings, ReadsWhatDoesNotApplyAndTheTableTellsItSo) {
  const std::vector<std::string> arguments{"--invert", "--format", "rgb565"};
  const auto read = ReadConvertSettings(arguments);
  ASSERT_TRUE(std::holds_alternative<ConvertOptions>(read));
  const ConvertOptions& options = std::get<ConvertOptions>(read);
  EXPECT_TRUE(options.encoding.invert);
  EXPECT_TRUE(FirstMissed(RowOf(Option::kInvert).applies, options).has_value());
  EXPECT_FALSE(FirstMissed(RowOf(Option::kByteOrder).applies, options).has_value());
}

}  // namespace
}  // namespace convert_options
