#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace compress {

// How an array's bytes are stored (docs/formats.md#compressed-arrays). Each scheme but
// kNone has a decoder that firmware compiles (decoders/), and a number that the C text
// declares as NAME_COMPRESSION, the decoder's header as DISPLAYTOOLS_COMPRESSION_<NAME>.
enum class Scheme : std::uint8_t {
  kNone = 0,      // the bytes as they are
  kRle = 1,       // our run length over the format's units, for the smallest decoder
  kPackBits = 2,  // TIFF 6.0's PackBits, over bytes
  kLz4 = 3,       // LZ4 blocks
};

// What --compress asks for: one scheme, or kAuto, the smallest for the bytes at hand.
enum class Compression : std::uint8_t { kNone, kRle, kPackBits, kLz4, kAuto };

// The simplest first, which is how kAuto breaks a tie.
inline constexpr Scheme kSchemes[] = {Scheme::kNone, Scheme::kRle, Scheme::kPackBits, Scheme::kLz4};

std::string_view SchemeName(Scheme scheme);  // "none" "rle" "packbits" "lz4"
// "none" "rle" "packbits" "lz4" "auto", as --compress takes them.
std::optional<Compression> CompressionNamed(std::string_view name);
std::string_view CompressionName(Compression compression);

}  // namespace compress
