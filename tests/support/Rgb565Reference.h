#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The RGB565 text the converter must write for an area of width x height pixels whose
// colours (0xRRGGBB) come from rgbAt, worked out independently of the product's writer:
// columns left to right, each top to bottom, "0xHHHH," per pixel, a carriage return
// after every 15th value, " Trennzeichen " after the 11616th.
std::string ReferenceRgb565Text(int width, int height,
                                const std::function<std::uint32_t(int x, int y)>& rgbAt);
