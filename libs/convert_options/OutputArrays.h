#pragma once

#include <string_view>
#include <vector>

#include "convert_options/ConvertOptions.h"
#include "formats/Encoding.h"

// The arrays that one picture's output holds, in the order they are written: the values,
// or a tricolour panel's two planes in their place; then an index format's palette, the
// alpha plane of a format that has one, and the mask. Each is packed in an encoding of
// its own, so that the writers of libs/convert and the readers of show take the same.

namespace convert_options {

enum class ArrayKind {
  kValues,           // the format's values
  kBlackWhitePlane,  // --planes: 1 white, 0 black
  kColourPlane,      // --planes: 1 the colour
  kPalette,          // an index format's palette, one entry a colour, in index order
  kAlphaPlane,       // the picture's alpha beside the colours (rgb565a8)
  kMask,             // --mask: 1 where the picture's alpha is 128 or more
};

struct OutputArray {
  ArrayKind kind = ArrayKind::kValues;
  // After the array's name ("logo_palette"); the first part's is that of the picture's
  // other arrays' names, the planes' their own.
  std::string_view suffix;
  // The line before its values in plain C text, "// palette"; empty for the first part,
  // which stands alone.
  std::string_view comment;
  formats::Encoding encoding;
};

std::vector<OutputArray> OutputArraysOf(const ConvertOptions& options);

}  // namespace convert_options
