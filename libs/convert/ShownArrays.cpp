#include "convert/ShownArrays.h"

#include <cstddef>

#include "compose/Blend.h"
#include "convert_options/OutputArrays.h"

namespace {

using convert_options::ArrayKind;
using convert_options::ConvertOptions;
using convert_options::OutputArray;

// Each part's values, found by its kind.
class ArraysRead {
 public:
  ArraysRead(const ConvertOptions& options, std::span<const formats::Levels> parts)
      : parts_(convert_options::OutputArraysOf(options)), values_(parts) {}
  const formats::Levels* Of(ArrayKind kind) const {
    for (std::size_t i = 0; i < parts_.size() && i < values_.size(); ++i) {
      if (parts_[i].kind == kind) return &values_[i];
    }
    return nullptr;
  }
  const OutputArray* ArrayOf(ArrayKind kind) const {
    for (const OutputArray& part : parts_) {
      if (part.kind == kind) return &part;
    }
    return nullptr;
  }

 private:
  std::vector<OutputArray> parts_;
  std::span<const formats::Levels> values_;
};

std::uint32_t At(const formats::Levels* levels, std::size_t i) {
  return levels != nullptr && i < levels->values.size() ? levels->values[i] : 0;
}

// The palette's colours: its part's entries, drawn as the entries' format shows them.
std::vector<COLORREF> PaletteColours(const ArraysRead& read, const palette::Palette& given) {
  const formats::Levels* entries = read.Of(ArrayKind::kPalette);
  if (entries == nullptr) return given.colours;
  const formats::Encoding& encoding = read.ArrayOf(ArrayKind::kPalette)->encoding;
  std::vector<COLORREF> colours;
  for (const std::uint32_t entry : entries->values) {
    colours.push_back(formats::ShownColor(entry, encoding));
  }
  return colours;
}

}  // namespace

std::variant<std::vector<COLORREF>, IndexPastPalette> ShownPixels(
    const ConvertOptions& options, std::span<const formats::Levels> parts,
    const palette::Palette& given, COLORREF background) {
  const ArraysRead read(options, parts);
  const std::vector<COLORREF> colours = PaletteColours(read, given);
  const formats::Levels* values = read.Of(ArrayKind::kValues);
  const formats::Levels* blackWhite = read.Of(ArrayKind::kBlackWhitePlane);
  const formats::Levels* colourPlane = read.Of(ArrayKind::kColourPlane);
  const formats::Levels* alphaPlane = read.Of(ArrayKind::kAlphaPlane);
  const formats::Levels* mask = read.Of(ArrayKind::kMask);
  const formats::Levels* first = values != nullptr ? values : blackWhite;
  if (first == nullptr) return std::vector<COLORREF>();
  const formats::Encoding& encoding = options.encoding;
  const formats::PixelFormatFacts& facts = formats::FactsOf(encoding.format);
  const bool indexed = facts.kind == formats::PixelKind::kIndex;
  std::vector<COLORREF> shown;
  shown.reserve(first->values.size());
  for (std::size_t i = 0; i < first->values.size(); ++i) {
    COLORREF colour = 0;
    if (blackWhite != nullptr) {
      // The panel's table: a set colour bit shows the colour whatever the other.
      const bool coloured = (At(colourPlane, i) ^ (options.polarity.invertColour ? 1u : 0u)) != 0;
      const std::uint32_t white = At(blackWhite, i) ^ (options.polarity.invertBlackWhite ? 1u : 0u);
      const std::uint32_t index = coloured ? 2u : white;
      if (index >= colours.size()) return IndexPastPalette{index, static_cast<int>(colours.size())};
      colour = colours[index];
    } else if (indexed) {
      const std::uint32_t index = values->values[i];
      if (index >= colours.size()) return IndexPastPalette{index, static_cast<int>(colours.size())};
      colour = colours[index];
    } else {
      colour = formats::ShownColor(values->values[i], encoding);
    }
    if (alphaPlane != nullptr) {
      const formats::Encoding& alpha = read.ArrayOf(ArrayKind::kAlphaPlane)->encoding;
      const int bits = formats::FactsOf(alpha.format).BitsOf(formats::Channel::kLevel);
      colour = compose::BlendedColor(colour, background, formats::Widen(At(alphaPlane, i), bits));
    } else if (facts.HasAlphaField() && encoding.alpha != formats::AlphaMode::kComposed) {
      const std::uint8_t alpha = formats::ShownAlpha(values->values[i], encoding);
      colour = encoding.alpha == formats::AlphaMode::kKeep
                   ? compose::BlendedColor(colour, background, alpha)
                   : compose::PremultipliedOver(colour, background, alpha);
    }
    if (mask != nullptr && At(mask, i) == 0) colour = background;
    shown.push_back(colour);
  }
  return shown;
}
