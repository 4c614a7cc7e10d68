#pragma once

#include "decode/DecodedPicture.h"

// The picture turned clockwise by rotate degrees (0, 90, 180 or 270; any other is taken
// as 0), then mirrored left to right (flipHorizontal) and top to bottom (flipVertical):
// a new picture of the same kind, a BMP file's opaque colours or another format's
// colours with their alpha, of the corner that was decoded.
DecodedPicture Oriented(const DecodedPicture& picture, int rotate, bool flipHorizontal,
                        bool flipVertical);
