#include "decode/GifRecords.h"

#include <algorithm>
#include <cstddef>

#include "decode/SourceReader.h"

namespace gif_records {

namespace {

bool ReadExtension(GifFileType* gif, Control& control) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
    control.disposal = (block[1] >> 2) & 0x07;
    control.delayHundredths = block[2] | (block[3] << 8);
    control.transparent = (block[1] & 0x01) != 0 ? block[4] : -1;
  }
  while (block != nullptr) {
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  }
  return true;
}

}  // namespace

int ReadFromSource(GifFileType* gif, GifByteType* out, int length) {
  auto* reader = static_cast<SourceReader*>(gif->UserData);
  return static_cast<int>(reader->Read({out, static_cast<std::size_t>(std::max(length, 0))}));
}

bool FindImage(GifFileType* gif, Control& control) {
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &record) == GIF_ERROR) return false;
    if (record == IMAGE_DESC_RECORD_TYPE) return DGifGetImageDesc(gif) != GIF_ERROR;
    if (record != EXTENSION_RECORD_TYPE || !ReadExtension(gif, control)) return false;
  }
}

}  // namespace gif_records
