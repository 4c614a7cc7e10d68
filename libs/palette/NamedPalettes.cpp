#include "palette/NamedPalettes.h"

#include <array>
#include <vector>

// Each order is the panel's own, written out from its datasheet (docs/formats.md):
// - bw, bwr, bwy: the black/white and colour planes of SSD1680 and UC8179c panels read as
//   the number (colour bit, black/white bit): 0 black, 1 white, 2 the colour; a
//   black/white panel's plane alone is 0 black, 1 white;
// - acep7: the 4-bit pixel values of the 7-colour ACeP panels (UC8159): 0 black, 1 white,
//   2 green, 3 blue, 4 red, 5 yellow, 6 orange (7, "clean", is no ink and no entry).

namespace palette {

namespace {

constexpr COLORREF kBlackInk = MakeColorRef(0x00, 0x00, 0x00);
constexpr COLORREF kWhiteInk = MakeColorRef(0xFF, 0xFF, 0xFF);
constexpr COLORREF kRedInk = MakeColorRef(0xFF, 0x00, 0x00);
constexpr COLORREF kYellowInk = MakeColorRef(0xFF, 0xFF, 0x00);
constexpr COLORREF kGreenInk = MakeColorRef(0x00, 0xFF, 0x00);
constexpr COLORREF kBlueInk = MakeColorRef(0x00, 0x00, 0xFF);
constexpr COLORREF kOrangeInk = MakeColorRef(0xFF, 0x80, 0x00);

constexpr std::array kBlackWhite{kBlackInk, kWhiteInk};
constexpr std::array kBlackWhiteRed{kBlackInk, kWhiteInk, kRedInk};
constexpr std::array kBlackWhiteYellow{kBlackInk, kWhiteInk, kYellowInk};
constexpr std::array kAcep7{kBlackInk, kWhiteInk,  kGreenInk, kBlueInk,
                            kRedInk,   kYellowInk, kOrangeInk};

constexpr std::array kNamed{
    NamedPalette{"bw", "black/white e-paper: 0 black, 1 white", kBlackWhite},
    NamedPalette{"bwr", "black/white/red tricolour e-paper: 0 black, 1 white, 2 red",
                 kBlackWhiteRed, true},
    NamedPalette{"bwy", "black/white/yellow tricolour e-paper: 0 black, 1 white, 2 yellow",
                 kBlackWhiteYellow, true},
    NamedPalette{"acep7",
                 "7-colour ACeP e-paper: 0 black, 1 white, 2 green, 3 blue, 4 red, 5 yellow, "
                 "6 orange",
                 kAcep7},
};

}  // namespace

std::span<const NamedPalette> NamedPalettes() { return kNamed; }

std::optional<Palette> PaletteNamed(std::string_view name) {
  for (const NamedPalette& named : kNamed) {
    if (named.name == name) {
      return Palette{std::vector<COLORREF>(named.colours.begin(), named.colours.end())};
    }
  }
  return std::nullopt;
}

}  // namespace palette
