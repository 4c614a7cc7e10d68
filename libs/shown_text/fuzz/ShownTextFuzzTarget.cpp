// libFuzzer entry point: any byte string must read as a picture of one of the two
// shapes or be refused with a reason, and must read alike with its line ends changed
// from LF to CR LF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/CrLf.h"
#include "masks/ReadRowMasks.h"
#include "shown_text/ShownText.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// Blocks of 32 x 32 masks side by side, or the display's 132 x 176 area; colours of
// 24 bits.
void CheckShape(const ShownPicture& picture) {
  const bool masks = picture.height == 32 && picture.width >= 32 && picture.width % 32 == 0 &&
                     static_cast<std::size_t>(picture.width / 32) <= kMaxMaskBlocks;
  const bool area = picture.width == 132 && picture.height == 176 && picture.warnings.empty();
  Require(masks || area);
  Require(picture.pixels.size() ==
          static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  for (const std::uint32_t pixel : picture.pixels) Require(pixel <= 0xFFFFFFu);
}

bool SameReading(const std::variant<ShownPicture, ShownTextError>& a,
                 const std::variant<ShownPicture, ShownTextError>& b) {
  if (a.index() != b.index()) return false;
  if (const auto* error = std::get_if<ShownTextError>(&a)) {
    return error->text == std::get<ShownTextError>(b).text;
  }
  const auto& first = std::get<ShownPicture>(a);
  const auto& second = std::get<ShownPicture>(b);
  return first.width == second.width && first.height == second.height &&
         first.pixels == second.pixels && first.warnings == second.warnings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = ReadShownText(text);
  if (const auto* error = std::get_if<ShownTextError>(&read)) {
    Require(!error->text.empty());
  } else {
    CheckShape(std::get<ShownPicture>(read));
  }
  const std::string crlf = WithCrLf(text);
  if (crlf.size() <= kMaxShownTextBytes) Require(SameReading(read, ReadShownText(crlf)));
  return 0;
}
