#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "common/ColorRef.h"
#include "convert_options/ConvertOptions.h"
#include "formats/Encode.h"
#include "palette/Palette.h"

// The picture a display shows of one picture's arrays, each part's values (as Unpack gives
// them, row after row, in the order of convert_options::OutputArraysOf), for show and the
// previews: an index format's values through its palette (the palette part's entries, or
// given where the output has none: --binary, --planes); the planes combined into the
// palette's colours (a set bit of the colour plane its colour, index 2, else the
// black/white plane's white or black, each bit taken back through --invert-plane); a kept
// alpha or an alpha plane as the colours over background, as the compose step blends
// (premultiplied colours adding the background's share alone); a mask's clear bits the
// background. Any other format's values as formats::ShownColor draws them.

// An index past the palette's last entry, which no colour stands for.
struct IndexPastPalette {
  std::uint32_t index = 0;
  int entries = 0;
};

std::variant<std::vector<COLORREF>, IndexPastPalette> ShownPixels(
    const convert_options::ConvertOptions& options, std::span<const formats::Levels> parts,
    const palette::Palette& given, COLORREF background);
