// libFuzzer entry point: any byte string must decode or be refused cleanly
// through the regions the two tools ask for, with the same verdict for both,
// and each region must hold exactly the pixels of the picture's corner.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "bmp/BmpReader.h"

namespace {

constexpr bmp::Region kPreview{62, 62};        // maskcraft's preview
constexpr bmp::Region kPictureArea{132, 176};  // panelcast's picture area
// The whole picture is decoded for comparison only while it is this small, so
// that no input makes the target itself allocate much.
constexpr std::int64_t kMaxComparedPixels = 256 * 256;

void Require(bool condition) {
  if (!condition) std::abort();
}

// A decoded picture stores exactly its region cut to the picture, and reads
// outside the picture answer the invalid colour.
void CheckShape(const bmp::LoadResult& result, bmp::Region region) {
  if (!result.Ok()) {
    Require(result.bitmap.Empty());
    return;
  }
  const bmp::Bitmap& bitmap = result.bitmap;
  const bmp::Region stored = bmp::ClipRegion(region, bitmap.Width(), bitmap.Height());
  Require(bitmap.StoredWidth() == stored.columns && bitmap.StoredHeight() == stored.rows);
  Require(bitmap.Pixels().size() == static_cast<std::size_t>(stored.columns * stored.rows));
  Require(bitmap.ColorAt(-1, 0) == kInvalidColor);
  Require(bitmap.ColorAt(0, -1) == kInvalidColor);
  Require(bitmap.ColorAt(bitmap.Width(), 0) == kInvalidColor);
  Require(bitmap.ColorAt(0, bitmap.Height()) == kInvalidColor);
}

// Every pixel the smaller decode stores, the larger one stores alike.
void CheckSameCorner(const bmp::Bitmap& smaller, const bmp::Bitmap& larger) {
  Require(smaller.Width() == larger.Width() && smaller.Height() == larger.Height());
  for (int y = 0; y < smaller.StoredHeight(); ++y) {
    for (int x = 0; x < smaller.StoredWidth(); ++x) {
      Require(smaller.ColorAt(x, y) == larger.ColorAt(x, y));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const bmp::LoadResult preview = bmp::DecodeBmp(bytes, kPreview);
  const bmp::LoadResult area = bmp::DecodeBmp(bytes, kPictureArea);
  CheckShape(preview, kPreview);
  CheckShape(area, kPictureArea);

  // The region never changes the verdict, and regions this small are never too large.
  Require(preview.Ok() == area.Ok());
  if (!preview.Ok()) {
    Require(preview.error->code == area.error->code);
    Require(preview.error->code != bmp::ErrorCode::kTooLarge);
    return 0;
  }
  CheckSameCorner(preview.bitmap, area.bitmap);

  if (area.bitmap.Width() * area.bitmap.Height() <= kMaxComparedPixels) {
    const bmp::LoadResult whole = bmp::DecodeBmp(bytes);
    Require(whole.Ok());
    CheckShape(whole, bmp::kWholePicture);
    CheckSameCorner(area.bitmap, whole.bitmap);
  }
  return 0;
}
