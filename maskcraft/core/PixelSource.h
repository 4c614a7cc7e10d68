#pragma once

#include "ColorRef.h"

// The encoder's view of a picture.
class PixelSource {
 public:
  virtual ~PixelSource() = default;
  // The colour at column x, row y; 0xFFFFFFFF outside the picture. Never fails.
  virtual COLORREF ColorAt(int x, int y) const = 0;
};
