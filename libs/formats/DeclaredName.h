#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

// --declare NAME and --header NAME: the text as a C declaration that compiles as it is,
// with #include <stdint.h> above it, as C (C99 to C23) and as C++ (to C++23). So the
// name is an identifier (letters, digits and "_", not first a digit) and none of either
// language's keywords, the standard type names, <stdint.h>'s macros, the reserved names
// or "main".

// Why option's name cannot be declared, as a usage error of one sentence without its
// full stop ("--declare cannot take 'int': it is a keyword of C or C++"); nothing when
// it can.
std::optional<std::string> WhyNotDeclarable(std::string_view option, std::string_view name);

// What else the arrays of a header take: the endings of more names beside each (those of
// a compressed array), and names that stand beside the header (a decoder's).
struct MoreNames {
  std::span<const std::string_view> suffixes;
  std::span<const std::string_view> taken;
};

// The names of a header's arrays, one for each picture file in the order given, each
// made by HeaderName of the file's name and then told apart: a name that another array
// or the header already takes (with the _WIDTH and _HEIGHT beside each, and more's
// suffixes), or that makes one of more's taken names, gets "_2", "_3", ... Every one can
// be declared, so that a batch of files never fails for its names.
std::vector<std::string> HeaderNames(std::string_view header,
                                     std::span<const std::string> fileNames,
                                     const MoreNames& more = {});

}  // namespace formats
