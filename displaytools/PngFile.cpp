#include "PngFile.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace {

// The bytes written so far; libpng is told of a failure to keep them by png_error.
struct PngSink {
  std::string bytes;
};

void Append(png_structp png, png_bytep data, std::size_t length) {
  auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  bool kept = true;
  try {
    sink->bytes.append(reinterpret_cast<const char*>(data), length);
  } catch (...) {
    kept = false;
  }
  // Outside the handler: png_error jumps back to WriteAll's setjmp.
  if (!kept) png_error(png, "out of memory");
}

void Flush(png_structp) {}

// libpng's own messages would stand beside the program's one line; the failure is told
// by the missing result instead.
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

// Owns libpng's two structures, whichever way the writing ends.
struct PngHandles {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngHandles() { png_destroy_write_struct(&png, info != nullptr ? &info : nullptr); }
};

void FillRow(const PictureArea& picture, int y, std::vector<png_byte>& row) {
  for (int x = 0; x < picture.Width(); ++x) {
    const COLORREF color = picture.ColorAt(x, y);
    const auto at = static_cast<std::size_t>(x) * 3;
    row[at] = RedOf(color);
    row[at + 1] = GreenOf(color);
    row[at + 2] = BlueOf(color);
  }
}

// The header, every row and the end; false when libpng gave up (it jumped back here).
bool WriteAll(png_structp png, png_infop info, const PictureArea& picture,
              std::vector<png_byte>& row) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width()),
               static_cast<png_uint_32>(picture.Height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.Height(); ++y) {
    FillRow(picture, y, row);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::optional<std::string> EncodePng(const PictureArea& picture) {
  if (picture.Width() < 1 || picture.Height() < 1) return std::nullopt;
  PngHandles handles;
  handles.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  if (handles.png == nullptr) return std::nullopt;
  handles.info = png_create_info_struct(handles.png);
  if (handles.info == nullptr) return std::nullopt;
  // Refused before a row is made for it.
  if (static_cast<png_uint_32>(picture.Width()) > png_get_user_width_max(handles.png) ||
      static_cast<png_uint_32>(picture.Height()) > png_get_user_height_max(handles.png)) {
    return std::nullopt;
  }
  PngSink sink;
  png_set_write_fn(handles.png, &sink, Append, Flush);
  std::vector<png_byte> row(static_cast<std::size_t>(picture.Width()) * 3);
  if (!WriteAll(handles.png, handles.info, picture, row)) return std::nullopt;
  return std::move(sink.bytes);
}
