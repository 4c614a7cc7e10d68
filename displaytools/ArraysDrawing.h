#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "ArraySheet.h"
#include "Failure.h"
#include "convert_options/ConvertOptions.h"

// show of an output whose picture is more than its values' colours: an index format
// drawn through its palette, a tricolour panel's two planes combined into the panel's
// colours, rgb565a8's colours and alpha, a kept or premultiplied argb8888 alpha, a
// mask: each picture as the display shows it over the background (ShownPixels of
// libs/convert), whichever arrays it was written as (convert_options::OutputArraysOf).

// Whether the options' output is drawn so, rather than value by value.
bool DrawnByArrays(const convert_options::ConvertOptions& options);

// The bytes --binary writes of one picture of the options' size: every part, one after
// another.
std::int64_t BinaryArraysSize(const convert_options::ConvertOptions& options);

// Each picture of a text or, with --binary, of bytes: the one picture of plain C text
// (its parts after their "// palette" lines) or of the bytes, unnamed; a declaration's or
// a header's, named as their first arrays. The palette of an output that holds none is
// the options' (a named one or a file's, read). textName names the text in a fault.
std::variant<std::vector<NamedDrawing>, Failure> ArraysDrawings(
    const std::string& text, const convert_options::ConvertOptions& options,
    const std::string& textName);
