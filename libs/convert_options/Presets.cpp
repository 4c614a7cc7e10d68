#include "convert_options/Presets.h"

#include <algorithm>

#include "convert_options/OptionTable.h"
#include "masks/RowMaskEncoder.h"
#include "rgb565/Display.h"

namespace convert_options {

namespace {

std::string SizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

std::string Sides(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// The two tools' presets take their sizes from the tools' own facts.
std::vector<Preset> MakePresets() {
  using enum Option;
  std::vector<Preset> presets;
  presets.push_back(
      {"maskcraft",
       Sides(kMaskSize, kMaskSize) + " row masks, exactly the text of displaytools masks",
       {{kFormat, "mono"},
        {kLayout, "rows"},
        {kSize, SizeText(kMaskSize, kMaskSize)},
        {kSet, "nonwhite"}},
       Output::kMasks});
  presets.push_back({"panelcast",
                     "the " + Sides(kDisplayWidth, kDisplayHeight) +
                         " RGB565 stream of displaytools rgb565, with its companion file",
                     {{kFormat, "rgb565"},
                      {kLayout, "columns"},
                      {kSize, SizeText(kDisplayWidth, kDisplayHeight)}},
                     Output::kRgb565Stream});
  presets.push_back({"ssd1306",
                     "a 128 x 64 monochrome OLED that takes 8 vertical pixels a byte",
                     {{kFormat, "mono"}, {kLayout, "pages"}, {kSize, "128x64"}}});
  presets.push_back({"xbm",
                     "an XBM file",
                     {{kFormat, "mono"}, {kLayout, "rows"}, {kBitOrder, "lsb"}},
                     Output::kXbm});
  presets.push_back({"rgb565-spi",
                     "RGB565 with its bytes swapped, as SPI panels take it",
                     {{kFormat, "rgb565"}, {kLayout, "rows"}, {kByteOrder, "big"}}});
  presets.push_back({"rgb888",
                     "the bytes R, G, B a pixel",
                     {{kFormat, "rgb888"}, {kLayout, "rows"}, {kByteOrder, "big"}}});
  // The e-paper panels' sizes are many, so the area is the picture's unless --size says.
  presets.push_back({"epd-bwr",
                     "a black, white and red e-paper panel's two planes (SSD1680, UC8179c)",
                     {{kFormat, "index2"},
                      {kPalette, "bwr"},
                      {kPlanes, ""},
                      {kLayout, "rows"},
                      {kBitOrder, "msb"}}});
  presets.push_back({"epd-bwy",
                     "a black, white and yellow e-paper panel's two planes",
                     {{kFormat, "index2"},
                      {kPalette, "bwy"},
                      {kPlanes, ""},
                      {kLayout, "rows"},
                      {kBitOrder, "msb"}}});
  presets.push_back(
      {"acep7",
       "a 7-colour ACeP e-paper panel (UC8159): two pixels a byte, the first in the "
       "high nibble",
       {{kFormat, "index4"}, {kPalette, "acep7"}, {kLayout, "rows"}, {kBitOrder, "msb"}}});
  return presets;
}

}  // namespace

std::string Preset::OptionsText() const {
  std::string text;
  for (const auto& [option, value] : options) {
    if (!text.empty()) text.append(" ");
    text.append(RowOf(option).name);
    if (!value.empty()) text.append(" ").append(value);
  }
  return text;
}

std::span<const Preset> AllPresets() {
  static const std::vector<Preset> presets = MakePresets();
  return presets;
}

const Preset* PresetNamed(std::string_view name) {
  const auto presets = AllPresets();
  const auto found = std::find_if(presets.begin(), presets.end(),
                                  [&](const Preset& preset) { return preset.name == name; });
  return found == presets.end() ? nullptr : &*found;
}

const Preset* PresetOfOutput(Output output) {
  if (output == Output::kCText) return nullptr;
  const auto presets = AllPresets();
  const auto found = std::find_if(presets.begin(), presets.end(),
                                  [&](const Preset& preset) { return preset.output == output; });
  return found == presets.end() ? nullptr : &*found;
}

}  // namespace convert_options
