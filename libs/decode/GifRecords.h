#pragma once

#include <gif_lib.h>

// What the GIF reader of the first frame and the reader of every frame walk alike: the
// file fed to giflib through a SourceReader, and the records up to an image.

namespace gif_records {

// giflib's input function over the SourceReader in gif->UserData.
int ReadFromSource(GifFileType* gif, GifByteType* out, int length);

struct GifHandle {
  GifFileType* gif = nullptr;
  ~GifHandle() {
    if (gif != nullptr) DGifCloseFile(gif, nullptr);
  }
};

enum Disposal { kUnspecified = 0, kLeave = 1, kRestoreBackground = 2, kRestorePrevious = 3 };

// A graphic control extension's fields, which hold for the next image only.
struct Control {
  int disposal = kUnspecified;
  int delayHundredths = 0;
  int transparent = -1;
};

// Reads up to the next image's descriptor, through the extensions before it, noting a
// graphic control extension's fields in control; false at the trailer, at anything else
// no GIF holds there, and where the file ends or goes wrong.
bool FindImage(GifFileType* gif, Control& control);

}  // namespace gif_records
