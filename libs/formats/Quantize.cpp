#include "formats/Encode.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "common/BayerMatrix.h"
#include "common/DiffusionShares.h"

// The values of an area at a format's precision, by the format's kind. Mono and the grey
// formats go through the luminance, the alpha formats through the picture's alpha, then
// a threshold (mono) or the top bits, dithered or not; colour formats narrow each
// channel into its field, and an alpha field takes the picture's alpha where it is kept.
// The index formats' values are the palette's, which libs/convert takes from
// libs/palette; here they are levels of luminance, the indices of a palette of greys. Each
// dithering is defined exactly in integer arithmetic, as docs/formats.md writes it, so that every
// front end gives the same bits.

namespace formats {

namespace {

// How a level (with any error added, so possibly outside 0..255) becomes a value of the
// format, and which level that value stands for: a kSet format sets where darker than
// the threshold, the others keep the level's top bits.
class Quantizer {
 public:
  explicit Quantizer(const Encoding& encoding)
      : set_(FactsOf(encoding.format).kind == PixelKind::kSet),
        bits_(FactsOf(encoding.format).BitsOf(Channel::kLevel)),
        threshold_(encoding.threshold) {}

  // set: 1 where darker than the threshold; levels: the top bits.
  std::uint32_t Value(int level) const {
    if (set_) return level < threshold_ ? 1u : 0u;
    return static_cast<std::uint32_t>(std::clamp(level, 0, 255)) >> (8 - bits_);
  }
  // set: a set pixel is black (0), an unset one white (255); levels: widened.
  int Shown(std::uint32_t value) const {
    if (set_) return value != 0 ? 0 : 255;
    return Widen(value, bits_);
  }
  // The ordered dither's value at matrix entry m (0..63). set: the threshold moved by
  // 4 m + 2 - 128, so that a flat grey g sets the pixels where 4 m + 2 > g - threshold
  // + 128; levels: m * step / 64 added, step = 2^(8 - bits), so the top bits round up in
  // the share of the matrix that the level's lower bits make.
  std::uint32_t OrderedValue(int level, int m) const {
    if (set_) return level < threshold_ + 4 * m + 2 - 128 ? 1u : 0u;
    const int step = 1 << (8 - bits_);
    return Value(std::min(level + m * step / 64, 255));
  }

 private:
  bool set_;
  int bits_;
  int threshold_;
};

// The level each pixel's value is made of: the picture's alpha for an alpha format (every
// pixel opaque where there is none), else the colour's luminance.
std::vector<int> SourceLevels(const PictureArea& area, std::span<const std::uint8_t> alpha,
                              PixelKind kind) {
  const std::size_t count =
      static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height());
  if (kind == PixelKind::kAlpha) {
    if (alpha.size() != count) return std::vector<int>(count, 255);
    return {alpha.begin(), alpha.end()};
  }
  std::vector<int> luminances;
  luminances.reserve(count);
  std::vector<COLORREF> spare;
  for (int y = 0; y < area.Height(); ++y) {
    const COLORREF* row = RowColours(area, y, area.Width(), spare);
    for (int x = 0; x < area.Width(); ++x) {
      const COLORREF color = row[x];
      luminances.push_back(Luminance(RedOf(color), GreenOf(color), BlueOf(color)));
    }
  }
  return luminances;
}

// Error diffusion, left to right on every row, rows from the top: each pixel's error
// (its level plus the shares it received, less what its value stands for) is
// shared out to its neighbours by shares; shares that fall outside the area are lost.
// errors holds the current row's and the two below it, with room of kMargin on either
// side; it is carried from one band of rows into the next.
constexpr int kErrorRows = 3;
constexpr int kErrorMargin = 2;
template <std::size_t N>
void Diffuse(Levels& levels, const std::vector<int>& sources, const Quantizer& quantizer,
             const std::array<DiffusionShare, N>& shares, int denominator,
             std::vector<int>& errors) {
  const int width = levels.width;
  const std::size_t stride = static_cast<std::size_t>(width) + 2 * kErrorMargin;
  auto errorAt = [&](int x, int dy) -> int& {
    return errors[static_cast<std::size_t>(dy) * stride +
                  static_cast<std::size_t>(x + kErrorMargin)];
  };
  for (int y = 0; y < levels.height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x);
      const int wanted = sources[index] + errorAt(x, 0);
      const std::uint32_t value = quantizer.Value(wanted);
      levels.values[index] = value;
      const int error = wanted - quantizer.Shown(value);
      for (const DiffusionShare& share : shares) {
        const int target = x + share.dx;
        if (target < 0 || target >= width) continue;
        errorAt(target, share.dy) += error * share.numerator / denominator;
      }
    }
    // The rows move up by one; the new lowest row starts without error.
    std::rotate(errors.begin(), errors.begin() + static_cast<std::ptrdiff_t>(stride), errors.end());
    std::fill(errors.end() - static_cast<std::ptrdiff_t>(stride), errors.end(), 0);
  }
}

// firstRow is the band's top row in the whole area, where the ordered dither's matrix
// starts counting.
void QuantizeLevels(Levels& levels, const PictureArea& area, std::span<const std::uint8_t> alpha,
                    const Encoding& encoding, int firstRow, std::vector<int>& errors) {
  const std::vector<int> sources = SourceLevels(area, alpha, FactsOf(encoding.format).kind);
  const Quantizer quantizer(encoding);
  switch (encoding.dither) {
    case Dither::kNone:
      for (std::size_t i = 0; i < sources.size(); ++i) {
        levels.values[i] = quantizer.Value(sources[i]);
      }
      break;
    case Dither::kOrdered:
      for (int y = 0; y < levels.height; ++y) {
        for (int x = 0; x < levels.width; ++x) {
          const std::size_t i =
              static_cast<std::size_t>(y) * static_cast<std::size_t>(levels.width) +
              static_cast<std::size_t>(x);
          const int m = BayerEntry(x, firstRow + y);
          levels.values[i] = quantizer.OrderedValue(sources[i], m);
        }
      }
      break;
    case Dither::kFloydSteinberg:
      Diffuse(levels, sources, quantizer, kFloydSteinberg, kFloydSteinbergDenominator, errors);
      break;
    case Dither::kAtkinson:
      Diffuse(levels, sources, quantizer, kAtkinson, kAtkinsonDenominator, errors);
      break;
  }
}

// A channel of a colour as a field holds it, narrowed to the field; an alpha field is the
// road's, below.
std::uint32_t FieldValue(COLORREF color, const Field& field) {
  switch (field.channel) {
    case Channel::kRed:
      return Narrow(RedOf(color), field.bits);
    case Channel::kGreen:
      return Narrow(GreenOf(color), field.bits);
    case Channel::kBlue:
      return Narrow(BlueOf(color), field.bits);
    case Channel::kOpacity:
    case Channel::kLevel:
      break;
  }
  return 0;
}

// A colour's channels narrowed and put where the format keeps them, in the channel order.
std::uint32_t ColourValue(COLORREF color, std::span<const Field> fields) {
  std::uint32_t value = 0;
  for (const Field& field : fields) value |= FieldValue(color, field) << field.shift;
  return value;
}

// ColourValue of every colour, as the OR of one entry a channel: a colour format's
// channels lie apart, and this is every pixel of a colour conversion. An alpha field
// holds its highest value, or with the alpha kept the picture's own, narrowed.
class ColourValues {
 public:
  explicit ColourValues(const Encoding& encoding) {
    const auto fields = FieldsInOrder(FactsOf(encoding.format), encoding.channelOrder);
    const std::span<const Field> held(fields.data(), FactsOf(encoding.format).Fields().size());
    for (const Field& field : held) {
      if (field.channel == Channel::kOpacity) opacity_ = field;
    }
    keepsAlpha_ = opacity_.bits > 0 && encoding.alpha != AlphaMode::kComposed;
    opaque_ = ((1u << opacity_.bits) - 1u) << opacity_.shift;
    for (std::uint32_t level = 0; level < 256; ++level) {
      const auto channel = static_cast<std::uint8_t>(level);
      red_[level] = ColourValue(MakeColorRef(channel, 0, 0), held);
      green_[level] = ColourValue(MakeColorRef(0, channel, 0), held);
      blue_[level] = ColourValue(MakeColorRef(0, 0, channel), held);
    }
  }
  // Whether the values take the picture's alpha beside its colours.
  bool KeepsAlpha() const { return keepsAlpha_; }
  std::uint32_t operator()(COLORREF color, std::uint8_t alpha = 255) const {
    const std::uint32_t colour = red_[RedOf(color)] | green_[GreenOf(color)] | blue_[BlueOf(color)];
    if (!keepsAlpha_) return colour | opaque_;
    return colour | Narrow(alpha, opacity_.bits) << opacity_.shift;
  }

 private:
  std::array<std::uint32_t, 256> red_{};
  std::array<std::uint32_t, 256> green_{};
  std::array<std::uint32_t, 256> blue_{};
  Field opacity_;
  bool keepsAlpha_ = false;
  std::uint32_t opaque_ = 0;
};

}  // namespace

BandQuantizer::BandQuantizer(int width, const Encoding& encoding)
    : encoding_(encoding), width_(std::max(width, 0)) {
  if (encoding.dither == Dither::kFloydSteinberg || encoding.dither == Dither::kAtkinson) {
    errors_.assign((static_cast<std::size_t>(width_) + 2 * kErrorMargin) * kErrorRows, 0);
  }
}

Levels BandQuantizer::Next(const PictureArea& band, std::span<const std::uint8_t> alpha) {
  Levels levels;
  levels.width = width_;
  levels.height = std::max(band.Height(), 0);
  levels.values.assign(
      static_cast<std::size_t>(levels.width) * static_cast<std::size_t>(levels.height), 0);
  const PixelFormatFacts& facts = FactsOf(encoding_.format);
  if (facts.kind == PixelKind::kColour) {
    const ColourValues colourValue(encoding_);
    // Without the picture's alpha beside it, the area is opaque.
    const bool alphaGiven = colourValue.KeepsAlpha() && alpha.size() == levels.values.size();
    std::vector<COLORREF> spare;
    std::size_t i = 0;
    for (int y = 0; y < levels.height; ++y) {
      const COLORREF* row = RowColours(band, y, levels.width, spare);
      for (int x = 0; x < levels.width; ++x, ++i) {
        levels.values[i] = colourValue(row[x], alphaGiven ? alpha[i] : std::uint8_t{255});
      }
    }
  } else {
    if (facts.kind == PixelKind::kSet && encoding_.set == SetRule::kNonWhite) {
      std::vector<COLORREF> spare;
      std::size_t i = 0;
      for (int y = 0; y < levels.height; ++y) {
        const COLORREF* row = RowColours(band, y, levels.width, spare);
        for (int x = 0; x < levels.width; ++x) levels.values[i++] = row[x] != kWhite;
      }
    } else {
      QuantizeLevels(levels, band, alpha, encoding_, firstRow_, errors_);
    }
    if (encoding_.invert) {
      const std::uint32_t top = (1u << facts.BitsOf(Channel::kLevel)) - 1u;
      for (std::uint32_t& value : levels.values) value = top - value;
    }
  }
  firstRow_ += levels.height;
  return levels;
}

Levels Quantize(const PictureArea& area, const Encoding& encoding,
                std::span<const std::uint8_t> alpha) {
  return BandQuantizer(area.Width(), encoding).Next(area, alpha);
}

namespace {

// A level of a set, grey or alpha value as it stood before --invert.
std::uint32_t UninvertedLevel(std::uint32_t value, int bits, bool invert) {
  const std::uint32_t top = (1u << bits) - 1u;
  return invert ? top - (value & top) : value & top;
}

COLORREF Grey(std::uint8_t level) { return MakeColorRef(level, level, level); }

// The colour fields widened; an opaque alpha adds nothing to an opaque area.
COLORREF ShownColour(std::uint32_t value, const Encoding& encoding) {
  const PixelFormatFacts& facts = FactsOf(encoding.format);
  const auto fields = FieldsInOrder(facts, encoding.channelOrder);
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  for (std::size_t i = 0; i < facts.Fields().size(); ++i) {
    const Field& field = fields[i];
    const std::uint8_t widened =
        Widen((value >> field.shift) & ((1u << field.bits) - 1u), field.bits);
    if (field.channel == Channel::kRed) red = widened;
    if (field.channel == Channel::kGreen) green = widened;
    if (field.channel == Channel::kBlue) blue = widened;
  }
  return MakeColorRef(red, green, blue);
}

}  // namespace

COLORREF ShownColor(std::uint32_t value, const Encoding& encoding,
                    std::span<const COLORREF> palette) {
  const PixelFormatFacts& facts = FactsOf(encoding.format);
  const int bits = facts.BitsOf(Channel::kLevel);
  switch (facts.kind) {
    case PixelKind::kSet:
      return UninvertedLevel(value, bits, encoding.invert) != 0 ? MakeColorRef(0, 0, 0) : kWhite;
    case PixelKind::kAlpha:
      // Black over white by the alpha: opaque black, transparent white.
      return Grey(static_cast<std::uint8_t>(
          255 - Widen(UninvertedLevel(value, bits, encoding.invert), bits)));
    case PixelKind::kIndex:
      if (palette.empty()) break;
      return value < palette.size() ? palette[value] : kInvalidColor;
    case PixelKind::kGrey:
      break;
    case PixelKind::kColour:
      return ShownColour(value, encoding);
  }
  return Grey(Widen(UninvertedLevel(value, bits, encoding.invert), bits));
}

std::uint8_t ShownAlpha(std::uint32_t value, const Encoding& encoding) {
  const PixelFormatFacts& facts = FactsOf(encoding.format);
  if (encoding.alpha == AlphaMode::kComposed) return 255;
  const auto fields = FieldsInOrder(facts, encoding.channelOrder);
  for (std::size_t i = 0; i < facts.Fields().size(); ++i) {
    const Field& field = fields[i];
    if (field.channel == Channel::kOpacity) {
      return Widen((value >> field.shift) & ((1u << field.bits) - 1u), field.bits);
    }
  }
  return 255;
}

}  // namespace formats
