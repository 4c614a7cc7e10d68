#include "decode/GifFrames.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "decode/DecodePicture.h"
#include "decode/GifRecords.h"
#include "decode/KeptFrames.h"
#include "decode/SourceReader.h"

namespace {

PictureError Damaged(PictureDamage damage) { return DamagedPicture(PictureFormat::kGif, damage); }

using gif_records::Control;
using gif_records::kRestoreBackground;
using gif_records::kRestorePrevious;

// The screen's pixels, four bytes each (red, green, blue, alpha), rows from the top.
class Canvas {
 public:
  Canvas(int width, int height)
      : width_(width),
        bytes_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0) {}

  std::uint8_t* At(int x, int y) {
    return bytes_.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                            static_cast<std::size_t>(x)) *
                               4u;
  }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }

 private:
  int width_;
  std::vector<std::uint8_t> bytes_;
};

// The rectangle of the screen an image covers.
struct Rectangle {
  int left = 0;
  int top = 0;
  int right = 0;  // one past the last column
  int bottom = 0;
  int Width() const { return right - left; }
};

Rectangle OnScreen(const GifImageDesc& image, int width, int height) {
  Rectangle rectangle;
  rectangle.left = std::min(image.Left, width);
  rectangle.top = std::min(image.Top, height);
  rectangle.right = std::min(image.Left + image.Width, width);
  rectangle.bottom = std::min(image.Top + image.Height, height);
  return rectangle;
}

// What each index draws: its colour, or nothing for the transparent index and an index
// past the table.
struct Ink {
  std::array<std::uint8_t, 4> rgba{};
  bool drawn = false;
};
using Inks = std::array<Ink, 256>;

Inks InksOf(const ColorMapObject* map, int transparent) {
  Inks inks{};
  for (int index = 0; index < 256; ++index) {
    Ink& ink = inks[static_cast<std::size_t>(index)];
    ink.drawn = index != transparent && (map == nullptr || index < map->ColorCount);
    if (map != nullptr && index < map->ColorCount) {
      const GifColorType& colour = map->Colors[index];
      ink.rgba = {colour.Red, colour.Green, colour.Blue, 0xFF};
    } else {
      ink.rgba = {0, 0, 0, 0xFF};
    }
  }
  return inks;
}

// The row of the image that its stored row stands for: in order, or through the four
// interlace passes (every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd
// from 1).
int ImageRow(int stored, int height, bool interlaced) {
  if (!interlaced) return stored;
  const std::array<std::array<int, 2>, 4> passes{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
  for (const auto& [first, step] : passes) {
    const int rows = (height - first + step - 1) / step;
    if (stored < rows) return first + stored * step;
    stored -= std::max(rows, 0);
  }
  return height;
}

// Decodes the image's rows onto the canvas; false where the file ends or goes wrong.
bool DrawImage(GifFileType* gif, const Inks& inks, Canvas& canvas, int width, int height) {
  const GifImageDesc& image = gif->Image;
  if (image.Width <= 0 || image.Height <= 0) {
    // Its data is still there: a line of nothing reads past it.
    GifPixelType none = 0;
    return DGifGetLine(gif, &none, 0) != GIF_ERROR;
  }
  std::vector<GifPixelType> line(static_cast<std::size_t>(image.Width));
  for (int stored = 0; stored < image.Height; ++stored) {
    if (DGifGetLine(gif, line.data(), image.Width) == GIF_ERROR) return false;
    const int y = image.Top + ImageRow(stored, image.Height, image.Interlace);
    if (y >= height) continue;
    const int end = std::min(image.Left + image.Width, width);
    for (int x = image.Left; x < end; ++x) {
      const Ink& ink = inks[line[static_cast<std::size_t>(x - image.Left)]];
      if (ink.drawn) std::memcpy(canvas.At(x, y), ink.rgba.data(), 4);
    }
  }
  return true;
}

// The rectangle's pixels, to be put back by disposal method 3.
std::vector<std::uint8_t> Save(Canvas& canvas, const Rectangle& area) {
  std::vector<std::uint8_t> saved;
  const auto rowBytes = static_cast<std::size_t>(std::max(area.Width(), 0)) * 4u;
  for (int y = area.top; y < area.bottom && rowBytes > 0; ++y) {
    const std::uint8_t* row = canvas.At(area.left, y);
    saved.insert(saved.end(), row, row + rowBytes);
  }
  return saved;
}

void Restore(Canvas& canvas, const Rectangle& area, const std::vector<std::uint8_t>& saved) {
  const auto rowBytes = static_cast<std::size_t>(std::max(area.Width(), 0)) * 4u;
  for (int y = area.top; y < area.bottom && rowBytes > 0; ++y) {
    std::memcpy(canvas.At(area.left, y),
                saved.data() + static_cast<std::size_t>(y - area.top) * rowBytes, rowBytes);
  }
}

void Clear(Canvas& canvas, const Rectangle& area) {
  const auto rowBytes = static_cast<std::size_t>(std::max(area.Width(), 0)) * 4u;
  for (int y = area.top; y < area.bottom && rowBytes > 0; ++y) {
    std::memset(canvas.At(area.left, y), 0, rowBytes);
  }
}

}  // namespace

std::variant<std::vector<PictureFrame>, PictureError> DecodeGifFrames(ByteSource& file,
                                                                      PictureRegion region,
                                                                      FrameSelection selection) {
  SourceReader reader(file);
  gif_records::GifHandle handle;
  handle.gif = DGifOpen(&reader, gif_records::ReadFromSource, nullptr);
  if (handle.gif == nullptr) return Damaged(PictureDamage::kHeader);
  GifFileType* gif = handle.gif;
  Control control;
  if (!gif_records::FindImage(gif, control)) return Damaged(PictureDamage::kHeader);
  // As the first frame's reader places it: a screen of no size is the first image's.
  const int width = gif->SWidth > 0 ? gif->SWidth : gif->Image.Left + gif->Image.Width;
  const int height = gif->SHeight > 0 ? gif->SHeight : gif->Image.Top + gif->Image.Height;
  if (ExceedsPictureMemoryLimit(width, height)) return TooLargePicture(width, height);

  Canvas canvas(width, height);
  KeptFrames kept(region, selection, width, height);
  int number = 0;
  for (;;) {
    if (++number > kMaxFrameNumber) return kept.TooLarge();
    const Rectangle area = OnScreen(gif->Image, width, height);
    const ColorMapObject* map =
        gif->Image.ColorMap != nullptr ? gif->Image.ColorMap : gif->SColorMap;
    std::vector<std::uint8_t> before;
    if (control.disposal == kRestorePrevious) before = Save(canvas, area);
    const bool whole = DrawImage(gif, InksOf(map, control.transparent), canvas, width, height);
    if (kept.Wants(number) && !kept.Keep(canvas.Bytes(), number, control.delayHundredths * 10)) {
      return kept.TooLarge();
    }
    if (!whole || kept.Done(number)) break;
    if (control.disposal == kRestoreBackground) Clear(canvas, area);
    if (control.disposal == kRestorePrevious) Restore(canvas, area, before);
    control = Control{};
    if (!gif_records::FindImage(gif, control)) break;
  }
  return std::move(kept).Finish(number);
}
