#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/WholeNumber.h"
#include "formats/Encoding.h"

namespace font {

// The pieces of font's option reader: a list of options read in turn, each fault worded.

template <typename Table>
bool Holds(const Table& table, std::string_view name) {
  return std::find(table.begin(), table.end(), name) != table.end();
}

// "option wants what, not 'value'".
std::string Wants(std::string_view option, std::string_view what, std::string_view value);

// Why a glyph set's bitmaps cannot be laid out so: pages take formats under 8 bits; the
// words of the fault, or nothing.
std::optional<std::string> WhyNotEncodable(const formats::Encoding& encoding);

// --declare NAME or --header NAME into field, or why NAME cannot be declared.
std::optional<std::string> ReadDeclaredName(std::string_view option, std::string_view name,
                                            std::string& field);

// Hands each option of arguments to apply, with its value when withValue names it (the
// next argument) or an empty one when withoutValue does, and stops at the first fault:
// an option of neither table, one without its value, or apply's own.
std::optional<std::string> ForEachOption(
    std::span<const std::string> arguments, std::span<const std::string_view> withValue,
    std::span<const std::string_view> withoutValue,
    const std::function<std::optional<std::string>(const std::string&, std::string_view)>& apply);

}  // namespace font
