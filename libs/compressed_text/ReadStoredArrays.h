#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "compress/Compress.h"
#include "formats/Encoding.h"
#include "formats/FormatArrays.h"

// The texts of convert read back for show, compressed or not: every array of a text as
// formats::ReadFormatArrays reads it, but that a compressed array (NAME_COMPRESSION
// defined beside it, or in plain C text the comment line above its values) is decoded by
// the decoders that firmware compiles, its row index NAME_rows taken with it. The text is
// anyone's: every macro is checked before it is used and every size before anything is
// allocated, and a damaged array is refused with the reason.

namespace compressed_text {

// What a text's compressed arrays may decode to in all: as much as the longest text that
// show reads holds, 16 MiB.
inline constexpr std::size_t kMaxDecodedBytes = formats::kMaxFormatTextBytes;

// With valuesAreBytes (--array-type u8), the values of a text that declares no type, as
// plain C text, are each one byte; a declaration's own type decides for its values.
std::variant<std::vector<formats::ReadArray>, formats::FormatTextError> ReadStoredArrays(
    std::string_view text, const formats::Encoding& encoding, bool valuesAreBytes = false);

// Bytes of --binary that a scheme stores, decoded to the decodedSize bytes of the area;
// why not, as words without a full stop, when they do not decode so.
std::variant<std::vector<std::uint8_t>, std::string> DecodeStoredBytes(
    std::span<const std::uint8_t> bytes, compress::Scheme scheme, std::size_t decodedSize,
    compress::UnitSize unit);

}  // namespace compressed_text
