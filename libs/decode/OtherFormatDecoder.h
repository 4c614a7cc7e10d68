#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "bmp/ByteSource.h"
#include "bmp/Region.h"
#include "decode/RgbaPicture.h"

// The decoder of the formats other than BMP (PNG, GIF, JPEG, ...), which each front end
// hands to the decode step: Qt's readers in the programs, the browser's in the web
// page. The decode step asks it for the size first, so that it can refuse a picture
// too large to decode before any pixel is decoded.
class OtherFormatDecoder {
 public:
  struct Size {
    std::int64_t width = 0;
    std::int64_t height = 0;
  };

  virtual ~OtherFormatDecoder() = default;

  // The picture's size as its header states it, when the decoder can tell it without
  // decoding the picture; nothing when it cannot.
  virtual std::optional<Size> PictureSize(bmp::ByteSource& file) const = 0;

  // The picture's top-left corner, at most corner's columns and rows, each pixel as
  // stored (alpha not premultiplied); or the decoder's own words for why it cannot.
  virtual std::variant<RgbaPicture, std::string> Decode(bmp::ByteSource& file,
                                                        bmp::Region corner) const = 0;
};
