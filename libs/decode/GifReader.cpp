#include "decode/GifReader.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "decode/CornerPixels.h"
#include "decode/DecodePicture.h"
#include "decode/GifRecords.h"
#include "decode/SourceReader.h"

namespace {

constexpr std::uint32_t kTransparentWhite = 0xFFFFFF00;

PictureError Damaged(PictureDamage damage) { return DamagedPicture(PictureFormat::kGif, damage); }

// The colours of the frame's indices as Qt's reader gives them (RGBA, red first).
class FrameColours {
 public:
  FrameColours(const ColorMapObject* map, int transparent) : map_(map), transparent_(transparent) {}

  std::uint32_t Of(int index) const {
    if (map_ == nullptr) return 0;  // no colour table at all: black
    const int count = map_->ColorCount;
    if (index >= count) return kTransparentWhite;
    const GifColorType& entry = map_->Colors[index];
    const std::uint32_t colour = (std::uint32_t{entry.Red} << 24) |
                                 (std::uint32_t{entry.Green} << 16) |
                                 (std::uint32_t{entry.Blue} << 8) | 0xFF;
    return index == transparent_ ? colour & 0xFFFFFF00 : colour;
  }

 private:
  const ColorMapObject* map_;
  int transparent_;
};

// The frame as Qt's reader lays it on the screen.
struct Frame {
  int screenWidth = 0;
  int screenHeight = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool interlaced = false;
  int transparent = -1;
};

// Where each of the frame's stored rows goes on the screen, row after row through the
// interlace passes; and how many rows below a pass's row show it until a later pass
// comes, as Qt's reader showed a picture still arriving.
class RowWalk {
 public:
  explicit RowWalk(const Frame& frame)
      : top_(frame.top),
        last_(frame.top + frame.height - 1),
        y_(frame.top),
        pass_(frame.interlaced ? 1 : 0) {}

  int Row() const { return y_; }
  int Repeats() const {
    const int below = pass_ == 1 ? 7 : pass_ == 2 ? 3 : pass_ == 3 ? 1 : 0;
    return std::min(below, last_ - y_);
  }

  void Next() {
    static constexpr std::array<int, 5> kStep{1, 8, 8, 4, 2};
    static constexpr std::array<int, 5> kFirst{0, 0, 4, 2, 1};
    y_ += kStep[static_cast<std::size_t>(pass_)];
    // A pass that has no rows in a short frame is passed over.
    while (pass_ != 0 && pass_ < 4 && y_ > last_) {
      ++pass_;
      y_ = top_ + kFirst[static_cast<std::size_t>(pass_)];
    }
  }

 private:
  int top_;
  int last_;
  int y_;
  int pass_;
};

Frame Place(const GifFileType* gif, int transparent) {
  Frame frame;
  frame.left = gif->Image.Left;
  frame.top = gif->Image.Top;
  frame.width = gif->Image.Width;
  frame.height = gif->Image.Height;
  frame.screenWidth = gif->SWidth > 0 ? gif->SWidth : frame.left + frame.width;
  frame.screenHeight = gif->SHeight > 0 ? gif->SHeight : frame.top + frame.height;
  frame.interlaced = gif->Image.Interlace;
  frame.transparent = transparent;
  return frame;
}

// The screen before the frame's pixels: black (transparent where the frame has a
// transparent index), then, when the frame leaves part of it bare, the transparent
// index's colour or the background colour, both of the screen's colour table (Qt's
// reader took them from a frame's own table before it was read). Without a transparent
// index Qt's picture has no alpha: every pixel is opaque.
void PaintScreen(const GifFileType* gif, const Frame& frame, CornerPixels& pixels) {
  const FrameColours colours(gif->SColorMap, frame.transparent);
  const std::uint32_t opaque = frame.transparent < 0 ? 0xFF : 0;
  const bool bare = frame.left != 0 || frame.top != 0 || frame.width < frame.screenWidth ||
                    frame.height < frame.screenHeight;
  if (bare && frame.transparent >= 0) {
    pixels.Fill(colours.Of(frame.transparent));
  } else if (bare && gif->SColorMap != nullptr) {
    pixels.Fill(colours.Of(gif->SBackGroundColor) | opaque);
  } else if (opaque != 0) {
    pixels.Fill(opaque);
  }
}

// Each index's four bytes, worked out once for the frame.
using ColourTable = std::array<std::array<std::uint8_t, 4>, 256>;

ColourTable TableOf(const FrameColours& colours, bool opaque) {
  ColourTable table{};
  for (std::size_t index = 0; index < table.size(); ++index) {
    PutRgba(table[index].data(), colours.Of(static_cast<int>(index)) | (opaque ? 0xFF : 0));
  }
  return table;
}

void PutRow(const Frame& frame, const ColourTable& table, const std::vector<GifPixelType>& line,
            int y, CornerPixels& pixels) {
  if (y >= pixels.Rows()) return;
  const auto row = pixels.Row(y);
  const int end = std::min({frame.left + frame.width, frame.screenWidth, pixels.Columns()});
  for (int x = frame.left; x < end; ++x) {
    std::memcpy(row.data() + static_cast<std::size_t>(x) * 4,
                table[line[static_cast<std::size_t>(x - frame.left)]].data(), 4);
  }
}

void RepeatRow(const Frame& frame, int y, int repeats, CornerPixels& pixels) {
  if (y >= pixels.Rows()) return;
  const int begin = std::min(frame.left, pixels.Columns());
  const int end = std::min({frame.left + frame.width, frame.screenWidth, pixels.Columns()});
  if (end <= begin) return;
  const auto from = pixels.Row(y).subspan(static_cast<std::size_t>(begin) * 4,
                                          static_cast<std::size_t>(end - begin) * 4);
  for (int below = 1; below <= repeats && y + below < pixels.Rows(); ++below) {
    std::memcpy(pixels.Row(y + below).data() + static_cast<std::size_t>(begin) * 4, from.data(),
                from.size());
  }
}

void DecodeRows(GifFileType* gif, const Frame& frame, const ColourTable& table,
                CornerPixels& pixels) {
  std::vector<GifPixelType> line(static_cast<std::size_t>(std::max(frame.width, 1)));
  RowWalk walk(frame);
  for (int stored = 0; stored < frame.height; ++stored) {
    if (DGifGetLine(gif, line.data(), frame.width) == GIF_ERROR) return;
    const int y = walk.Row();
    if (frame.left < frame.screenWidth && y < frame.screenHeight) {
      PutRow(frame, table, line, y, pixels);
      if (frame.transparent < 0) RepeatRow(frame, y, walk.Repeats(), pixels);
    }
    walk.Next();
  }
}

}  // namespace

bool LooksLikeGif(ByteSource& file) {
  std::array<std::uint8_t, 6> signature{};
  return file.Size() >= signature.size() && file.ReadAt(0, signature) &&
         (std::memcmp(signature.data(), "GIF87a", 6) == 0 ||
          std::memcmp(signature.data(), "GIF89a", 6) == 0);
}

std::variant<RgbaPicture, PictureError> DecodeGif(ByteSource& file, PictureRegion corner) {
  SourceReader reader(file);
  gif_records::GifHandle handle;
  handle.gif = DGifOpen(&reader, gif_records::ReadFromSource, nullptr);
  if (handle.gif == nullptr) return Damaged(PictureDamage::kHeader);
  gif_records::Control control;
  if (!gif_records::FindImage(handle.gif, control)) return Damaged(PictureDamage::kHeader);
  const int transparent = control.transparent;
  const Frame frame = Place(handle.gif, transparent);
  if (ExceedsPictureMemoryLimit(frame.screenWidth, frame.screenHeight)) {
    return TooLargePicture(frame.screenWidth, frame.screenHeight);
  }
  const ColorMapObject* local = handle.gif->Image.ColorMap;
  const ColorMapObject* map = local != nullptr ? local : handle.gif->SColorMap;
  const FrameColours colours(map, transparent);

  CornerPixels pixels(corner, frame.screenWidth, frame.screenHeight);
  PaintScreen(handle.gif, frame, pixels);
  DecodeRows(handle.gif, frame, TableOf(colours, transparent < 0), pixels);
  return std::move(pixels).Take();
}
