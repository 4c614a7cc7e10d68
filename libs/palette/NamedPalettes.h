#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/ColorRef.h"
#include "palette/Palette.h"

// The palettes of common colour e-paper panels, each in the index order its controllers'
// datasheets give (docs/formats.md, "Named palettes", names the datasheets). The colours
// are the inks' nominal sRGB values: the datasheets name the inks, not their colour; a
// palette file in the same order gives measured ones.

namespace palette {

struct NamedPalette {
  std::string_view name;  // as --palette takes it
  std::string_view what;  // for the option's help
  std::span<const COLORREF> colours;
  // In the order of a tricolour panel's two planes (SplitTricolour, Planes.h): 0 black,
  // 1 white, 2 the colour.
  bool tricolour = false;
};

// Every named palette, in the order the help lists them.
std::span<const NamedPalette> NamedPalettes();
std::optional<Palette> PaletteNamed(std::string_view name);

}  // namespace palette
