#include "decode/DecodedPicture.h"

bool DecodedPicture::Empty() const {
  if (const auto* bitmap = std::get_if<bmp::Bitmap>(&pixels_)) return bitmap->Empty();
  const auto& picture = std::get<RgbaPicture>(pixels_);
  return picture.Width() == 0 || picture.Height() == 0;
}

int DecodedPicture::Width() const {
  if (const auto* bitmap = std::get_if<bmp::Bitmap>(&pixels_)) return bitmap->StoredWidth();
  return std::get<RgbaPicture>(pixels_).Width();
}

int DecodedPicture::Height() const {
  if (const auto* bitmap = std::get_if<bmp::Bitmap>(&pixels_)) return bitmap->StoredHeight();
  return std::get<RgbaPicture>(pixels_).Height();
}

COLORREF DecodedPicture::ColorAt(int x, int y) const {
  if (const auto* bitmap = std::get_if<bmp::Bitmap>(&pixels_)) return bitmap->ColorAt(x, y);
  return std::get<RgbaPicture>(pixels_).ColorAt(x, y);
}

std::uint8_t DecodedPicture::AlphaAt(int x, int y) const {
  if (IsOutside(x, y, Width(), Height())) return 0;
  if (const auto* picture = std::get_if<RgbaPicture>(&pixels_)) return picture->AlphaAt(x, y);
  return 0xFF;
}
