#include "ArraysDrawing.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "compressed_text/ReadStoredArrays.h"
#include "convert/ShownArrays.h"
#include "convert_options/OutputArrays.h"
#include "formats/Encode.h"
#include "formats/FormatText.h"

namespace {

using convert_options::ArrayKind;
using convert_options::ConvertOptions;
using convert_options::Output;
using convert_options::OutputArray;

// One picture's arrays as read, in the order of OutputArraysOf.
struct ReadPicture {
  std::string name;
  std::vector<formats::ReadBytes> parts;
};

using ReadPictures = std::variant<std::vector<ReadPicture>, Failure>;

// Where each part after the first begins in plain C text: at its line "// palette", which
// the writer puts before its values; nothing when a line is missing, for a text of
// declarations.
std::optional<std::vector<std::string_view>> PlainSegments(std::string_view text,
                                                           std::span<const OutputArray> parts) {
  std::vector<std::string_view> segments;
  std::size_t begin = 0;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string line = std::string("// ").append(parts[i].comment);
    std::size_t at = begin;
    while (true) {
      at = text.find(line, at);
      if (at == std::string_view::npos) return std::nullopt;
      const std::size_t after = at + line.size();
      const bool lineStart = at == 0 || text[at - 1] == '\n';
      const bool lineEnd = after == text.size() || text[after] == '\n' || text[after] == '\r';
      if (lineStart && lineEnd) break;
      at = after;
    }
    segments.push_back(text.substr(begin, at - begin));
    begin = at;
  }
  segments.push_back(text.substr(begin));
  return segments;
}

// One part's values in plain C text: a compressed part, whose comment line tells its
// scheme (show is not told it), decoded as the firmware decodes it; a palette as it is.
std::variant<formats::ReadBytes, formats::FormatTextError> PlainArrayOf(std::string_view segment,
                                                                        const OutputArray& part) {
  if (part.kind == ArrayKind::kPalette) return formats::ReadFormatText(segment, part.encoding);
  auto read = compressed_text::ReadStoredArrays(segment, part.encoding);
  if (auto* error = std::get_if<formats::FormatTextError>(&read)) return std::move(*error);
  auto& arrays = std::get<std::vector<formats::ReadArray>>(read);
  if (arrays.size() != 1) {
    return formats::FormatTextError{"holds " + std::to_string(arrays.size()) +
                                    " arrays, where the options write one"};
  }
  return std::move(arrays.front().read);
}

ReadPictures FromPlainText(std::span<const std::string_view> segments,
                           std::span<const OutputArray> parts, const std::string& textName) {
  ReadPicture picture;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    auto read = PlainArrayOf(segments[i], parts[i]);
    if (auto* error = std::get_if<formats::FormatTextError>(&read)) {
      std::string why = textName;
      if (i > 0) why.append("'s ").append(parts[i].comment);
      return Failure::Because(why.append(": ").append(error->text));
    }
    picture.parts.push_back(std::move(std::get<formats::ReadBytes>(read)));
  }
  return std::vector<ReadPicture>{std::move(picture)};
}

// The arrays in groups of one picture each: NAME (or NAME_bw), then NAME_palette and the
// others, as the writer names them.
ReadPictures FromDeclarations(std::vector<formats::ReadArray> arrays,
                              std::span<const OutputArray> parts, const std::string& textName) {
  std::vector<ReadPicture> pictures;
  std::size_t i = 0;
  while (i < arrays.size()) {
    const std::string& first = arrays[i].name;
    const std::string_view suffix = parts.front().suffix;
    if (first.size() <= suffix.size() || !first.ends_with(suffix)) {
      return Failure::Because(textName + ": the array " + first + " is not named NAME" +
                              std::string(suffix) + ", as the options' first array is");
    }
    ReadPicture picture{first.substr(0, first.size() - suffix.size()), {}};
    for (const OutputArray& part : parts) {
      const std::string wanted = picture.name + std::string(part.suffix);
      if (i == arrays.size() || arrays[i].name != wanted) {
        return Failure::Because(textName + " holds no array " + wanted + " where the options " +
                                "write it, after " + arrays[i - 1].name);
      }
      picture.parts.push_back(std::move(arrays[i].read));
      ++i;
    }
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

ReadPictures FromBytes(const std::string& bytes, std::span<const OutputArray> parts,
                       const ConvertOptions& options) {
  ReadPicture picture;
  std::size_t at = 0;
  for (const OutputArray& part : parts) {
    const auto size = static_cast<std::size_t>(
        formats::PackedSize(options.width.value_or(0), options.height.value_or(0), part.encoding));
    formats::ReadBytes read;
    if (at < bytes.size()) {
      const std::size_t taken = std::min(size, bytes.size() - at);
      read.bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + taken));
    }
    at += size;
    picture.parts.push_back(std::move(read));
  }
  return std::vector<ReadPicture>{std::move(picture)};
}

ReadPictures Read(const std::string& text, std::span<const OutputArray> parts,
                  const ConvertOptions& options, const std::string& textName) {
  if (options.output == Output::kBinary) {
    if (static_cast<std::int64_t>(text.size()) != BinaryArraysSize(options)) {
      return Failure::Because(textName + " holds " + std::to_string(text.size()) +
                              " bytes, where " + std::to_string(options.width.value_or(0)) + " x " +
                              std::to_string(options.height.value_or(0)) + " pixels take " +
                              std::to_string(BinaryArraysSize(options)));
    }
    return FromBytes(text, parts, options);
  }
  if (parts.size() > 1) {
    if (auto segments = PlainSegments(text, parts))
      return FromPlainText(*segments, parts, textName);
  }
  // A compressed array tells its scheme itself, and is decoded as the firmware decodes it.
  auto read = compressed_text::ReadStoredArrays(text, options.encoding);
  if (auto* error = std::get_if<formats::FormatTextError>(&read)) {
    return Failure::Because(textName + ": " + error->text);
  }
  auto arrays = std::get<std::vector<formats::ReadArray>>(std::move(read));
  if (arrays.size() == 1 && arrays.front().name.empty()) {
    if (parts.size() == 1) return std::vector<ReadPicture>{{"", {std::move(arrays.front().read)}}};
    return Failure::Because(textName + " holds one array, where the options write " +
                            std::to_string(parts.size()));
  }
  return FromDeclarations(std::move(arrays), parts, textName);
}

// One part's values: the pixels' of the picture's size, or a palette's entries.
std::variant<formats::Levels, Failure> ArrayValues(const formats::ReadBytes& read,
                                                   const OutputArray& part, int width, int height,
                                                   const std::string& what) {
  if (part.kind == ArrayKind::kPalette) {
    const auto entry = static_cast<std::size_t>(formats::PackedSize(1, 1, part.encoding));
    if (read.bytes.empty() || read.bytes.size() % entry != 0) {
      return Failure::Because(what + " holds " + std::to_string(read.bytes.size()) +
                              " bytes, not whole entries of " + std::to_string(entry));
    }
    const int entries = static_cast<int>(read.bytes.size() / entry);
    return formats::Unpack(read.bytes, entries, 1, part.encoding);
  }
  const std::int64_t wanted = formats::PackedSize(width, height, part.encoding);
  if (static_cast<std::int64_t>(read.bytes.size()) != wanted) {
    return Failure::Because(what + " holds " + std::to_string(read.bytes.size()) +
                            " bytes, where " + std::to_string(width) + " x " +
                            std::to_string(height) + " pixels take " + std::to_string(wanted));
  }
  return formats::Unpack(read.bytes, width, height, part.encoding);
}

std::variant<Drawing, Failure> PictureDrawing(const ReadPicture& picture,
                                              std::span<const OutputArray> parts,
                                              const ConvertOptions& options,
                                              const std::string& what) {
  // --size wins over what the text tells.
  const formats::ReadBytes& first = picture.parts.front();
  const std::optional<int> width = options.width ? options.width : first.width;
  const std::optional<int> height = options.height ? options.height : first.height;
  if (!width || !height) return Failure::Because(what + " does not tell its size: give --size WxH");
  std::vector<formats::Levels> values;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string partName = what;
    if (i > 0) partName.append("'s ").append(parts[i].comment);
    auto read = ArrayValues(picture.parts[i], parts[i], *width, *height, partName);
    if (auto* failure = std::get_if<Failure>(&read)) return std::move(*failure);
    values.push_back(std::move(std::get<formats::Levels>(read)));
  }
  auto shown = ShownPixels(options, values, options.palette.colours, options.background);
  if (const auto* past = std::get_if<IndexPastPalette>(&shown)) {
    return Failure::Because(what + " holds the index " + std::to_string(past->index) +
                            ", past its palette's " + std::to_string(past->entries) + " colours");
  }
  return Drawing{*width, *height, std::get<std::vector<COLORREF>>(std::move(shown))};
}

}  // namespace

bool DrawnByArrays(const ConvertOptions& options) {
  const formats::PixelFormatFacts& facts = formats::FactsOf(options.encoding.format);
  return convert_options::OutputArraysOf(options).size() > 1 ||
         facts.kind == formats::PixelKind::kIndex ||
         (facts.HasAlphaField() && options.encoding.alpha != formats::AlphaMode::kComposed);
}

std::int64_t BinaryArraysSize(const ConvertOptions& options) {
  std::int64_t size = 0;
  for (const OutputArray& part : convert_options::OutputArraysOf(options)) {
    size +=
        formats::PackedSize(options.width.value_or(0), options.height.value_or(0), part.encoding);
  }
  return size;
}

std::variant<std::vector<NamedDrawing>, Failure> ArraysDrawings(const std::string& text,
                                                                const ConvertOptions& options,
                                                                const std::string& textName) {
  const std::vector<OutputArray> parts = convert_options::OutputArraysOf(options);
  auto read = Read(text, parts, options, textName);
  if (auto* failure = std::get_if<Failure>(&read)) return std::move(*failure);
  std::vector<NamedDrawing> drawings;
  for (const ReadPicture& picture : std::get<std::vector<ReadPicture>>(read)) {
    const std::string what =
        picture.name.empty() ? textName : textName + ": the array " + picture.name;
    auto drawing = PictureDrawing(picture, parts, options, what);
    if (auto* failure = std::get_if<Failure>(&drawing)) return std::move(*failure);
    drawings.push_back({picture.name, std::move(std::get<Drawing>(drawing))});
  }
  return drawings;
}
