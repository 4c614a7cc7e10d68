#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compress/Compress.h"

namespace compress {

// A macro that a C text defines beside a compressed array, for the firmware's decoder
// call: #define name value, with the comment after it.
struct Definition {
  std::string name;
  std::string value;
  std::string comment;
};

// What the C text of the array NAME defines beside it, in this order
// (docs/formats.md#in-the-c-text):
//   NAME_COMPRESSION   the scheme's number (Scheme; DISPLAYTOOLS_COMPRESSION_<SCHEME> in
//                      its decoder's header), its name in the comment
//   NAME_DECODED_SIZE  the bytes once decoded
//   NAME_UNIT          rle only: the bytes of its unit
//   NAME_ROW_COUNT     with a row index: its rows; RowIndexName(NAME) has one entry more
std::vector<Definition> Definitions(const Compressed& compressed, std::string_view name);

// What a compressed array's comment says of it: "compressed: lz4, 367 of 1024 bytes", the
// scheme taken (auto's choice too), the bytes it stores and those it decodes to.
std::string CompressedFacts(Scheme scheme, std::size_t stored, std::size_t decoded);

// The row index's array, NAME_rows, and its element type: uint16_t while every entry fits
// in 16 bits, else uint32_t.
std::string RowIndexName(std::string_view name);
std::string_view RowIndexType(const Compressed& compressed);

// What the names of an array NAME that Definitions and RowIndexName add end with, as a
// header's arrays must be told apart by them too.
std::span<const std::string_view> DefinedSuffixes();

// Every name that the decoders' headers declare (decoders/*.h: their functions, types,
// macros and include guards). An array compiled beside a decoder may take none of them.
std::span<const std::string_view> DecoderNames();
bool IsDecoderName(std::string_view name);

}  // namespace compress
