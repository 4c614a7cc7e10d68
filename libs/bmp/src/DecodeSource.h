#pragma once

#include "ByteSource.h"
#include "bmp/BmpReader.h"

namespace bmp {

// What DecodeBmp and LoadBmpFile share: the decoding of a whole file, read
// through source. A source of zero bytes gives a Bitmap without pixels.
LoadResult DecodeSource(ByteSource& source, Region region);

}  // namespace bmp
