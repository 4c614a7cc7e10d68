#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "common/ColorRef.h"
#include "convert_options/ConvertOptions.h"
#include "decode/DecodedPicture.h"
#include "decode/PictureError.h"
#include "palette/Palette.h"
#include "palette/PaletteError.h"

// --palette FILE, for the front ends, which read the file: a picture that the decode step
// recognises gives its distinct colours, composed over the background as every conversion
// composes it (a transparent pixel counts as the background's colour); any other file is
// a palette text, a GIMP palette or RRGGBB values (palette/ReadPalette.h).

// The background a palette picture is composed over: the conversion's.
COLORREF PaletteBackground(const convert_options::ConvertOptions& options,
                           COLORREF defaultBackground);

// A picture's colours as a palette.
std::variant<palette::Palette, palette::PaletteError> PaletteOfPictureFile(
    const DecodedPicture& picture, COLORREF background);

// A palette file's bytes, such as the web page is given.
using PaletteFileReading = std::variant<palette::Palette, PictureError, palette::PaletteError>;
PaletteFileReading ReadPaletteBytes(std::span<const std::uint8_t> bytes, COLORREF background);

// The usage error of a palette file's colours for the options, once read: more than the
// index format holds, or not three for --planes; fileName names it as the front end quotes
// it. Nothing when they fit.
std::optional<convert_options::OptionFault> WhyPaletteNotTaken(
    const convert_options::ConvertOptions& options, const palette::Palette& colours,
    const std::string& fileName);
