#pragma once

#include "decode/OtherFormatDecoder.h"

// The formats other than BMP as Qt's image readers decode them (PNG, GIF, JPEG and
// whatever plugins the Qt in use has), for the decode step of the programs.
class QtPictureDecoder : public OtherFormatDecoder {
 public:
  std::optional<Size> PictureSize(bmp::ByteSource& file) const override;
  std::variant<RgbaPicture, std::string> Decode(bmp::ByteSource& file,
                                                bmp::Region corner) const override;
};

// Lets Qt's image readers allocate up to kPictureMemoryLimitMiB (decode/DecodePicture.h),
// where Qt's own default stops at 8192 x 8192. The limit is the whole process's: each
// program sets it once in main, before it reads a picture.
void SetPictureMemoryLimit();
