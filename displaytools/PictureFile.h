#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/PixelSource.h"

// The picture files show writes: PNG, BMP and PPM, each with 8 bits of red, green and
// blue a pixel and nothing else (no alpha, palette, gamma or colour profile), so that
// any viewer or reader shows the very colours drawn.
enum class PictureKind { kPng, kBmp, kPpm };

// The kind a file name's extension names, in any case ("logo.png", "LOGO.BMP", ".ppm"
// alone); none for any other extension or none at all.
std::optional<PictureKind> PictureKindOf(std::string_view fileName);

// The whole file of kind that holds picture, made in memory so that it can replace an
// earlier file only once complete. None when the kind cannot hold a picture of that size.
std::optional<std::string> EncodePicture(const PictureArea& picture, PictureKind kind);

// The kinds one by one: PNG 8-bit RGB, not interlaced; BMP 24 bits a pixel, uncompressed,
// the bottom row first, each row padded to four bytes; PPM binary (P6), maxval 255.
std::optional<std::string> EncodeBmp(const PictureArea& picture);
std::string EncodePpm(const PictureArea& picture);
