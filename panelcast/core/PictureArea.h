#pragma once

#include "ColorRef.h"

// What the RGB565 writer reads from: a surface of Width() x Height() pixels.
// The window implements it over its picture box; tests over a table of colours.
class PictureArea {
 public:
  virtual ~PictureArea() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The colour shown at (x, y); 0xFFFFFFFF outside the surface. Never fails.
  virtual COLORREF ColorAt(int x, int y) const = 0;
};
