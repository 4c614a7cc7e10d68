// libFuzzer entry point: any byte string must decode or be refused cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "BmpReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bmp::LoadResult result = bmp::DecodeBmp(std::span<const std::uint8_t>(data, size));
  if (result.Ok()) {
    const bmp::Bitmap& bitmap = result.bitmap;
    const auto expected =
        static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height());
    // A decoded picture owns exactly one colour per pixel.
    if (!bitmap.Empty() && bitmap.Pixels().size() != expected) std::abort();
  } else if (bmp::ErrorMessage(*result.error).empty()) {
    std::abort();
  }
  return 0;
}
