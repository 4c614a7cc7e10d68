#include "compress/Scheme.h"

namespace compress {

std::string_view SchemeName(Scheme scheme) {
  switch (scheme) {
    case Scheme::kNone:
      return "none";
    case Scheme::kRle:
      return "rle";
    case Scheme::kPackBits:
      return "packbits";
    case Scheme::kLz4:
      return "lz4";
  }
  return "none";
}

std::optional<Compression> CompressionNamed(std::string_view name) {
  if (name == "none") return Compression::kNone;
  if (name == "rle") return Compression::kRle;
  if (name == "packbits") return Compression::kPackBits;
  if (name == "lz4") return Compression::kLz4;
  if (name == "auto") return Compression::kAuto;
  return std::nullopt;
}

std::string_view CompressionName(Compression compression) {
  switch (compression) {
    case Compression::kNone:
      return "none";
    case Compression::kRle:
      return "rle";
    case Compression::kPackBits:
      return "packbits";
    case Compression::kLz4:
      return "lz4";
    case Compression::kAuto:
      return "auto";
  }
  return "none";
}

}  // namespace compress
