#include "decode/RgbaPicture.h"

#include <utility>

std::optional<RgbaPicture> RgbaPicture::FromBytes(int width, int height,
                                                  std::vector<std::uint8_t> bytes) {
  if (width < 0 || height < 0) return std::nullopt;
  const auto expected = std::uint64_t{static_cast<std::uint32_t>(width)} *
                        std::uint64_t{static_cast<std::uint32_t>(height)} * 4u;
  if (bytes.size() != expected) return std::nullopt;
  return RgbaPicture(width, height, std::move(bytes));
}

std::size_t RgbaPicture::Offset(int x, int y) const {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)) *
         4u;
}

COLORREF RgbaPicture::ColorAt(int x, int y) const {
  if (IsOutside(x, y, width_, height_)) return kInvalidColor;
  const std::size_t at = Offset(x, y);
  return MakeColorRef(bytes_[at], bytes_[at + 1], bytes_[at + 2]);
}

std::uint8_t RgbaPicture::AlphaAt(int x, int y) const {
  if (IsOutside(x, y, width_, height_)) return 0;
  return bytes_[Offset(x, y) + 3];
}
