#pragma once

// maskcraft's preview: the top-left 62 x 62 pixels of a picture, which hold the 32 x 32
// the encoder reads. The window and the web page decode no more than that.
inline constexpr int kMaskPreviewSide = 62;
