#include "words/BmpErrorText.h"

using bmp::ErrorCode;

std::string BmpErrorText(const bmp::Error& error) {
  switch (error.code) {
    case ErrorCode::kCannotOpenFile:
      return "Cannot open file " + error.fileName;
    case ErrorCode::kStreamRead:
      return "Stream read error";
    case ErrorCode::kInvalidBitmap:
      return "Bitmap image is not valid";
    case ErrorCode::kTooLarge:
      return "Win32 Error.  Code: 8.\n"
             "Not enough memory resources are available to process this command";
  }
  return "Bitmap image is not valid";
}
