#pragma once

#include <string>

namespace bmp {

// Every way a load can fail: facts, which the programs put in their own words
// (words/BmpErrorText.h).
enum class ErrorCode {
  kCannotOpenFile,  // missing, unreadable, or no regular file (a folder, a FIFO, a device)
  kStreamRead,      // the file ends before a header, the colour table or the pixels are complete
  kInvalidBitmap,   // no "BM", planes != 1, or a header value we do not accept
  kTooLarge,        // the region asked for holds more pixels than kMaxRegionPixels
};

struct Error {
  ErrorCode code;
  std::string fileName;  // the full file name as UTF-8, for kCannotOpenFile
};

}  // namespace bmp
