// The classic bitmap loader's words for each of the BMP reader's failures.
#include "words/BmpErrorText.h"

#include <gtest/gtest.h>

namespace {

TEST(BmpErrorText, SpellsEachError) {
  // Calls, not a table: GCC 12 at -O2 takes a table's strings for uninitialized.
  const auto message = [](bmp::ErrorCode code, const char* fileName = "") {
    return BmpErrorText(bmp::Error{code, fileName});
  };
  EXPECT_EQ(message(bmp::ErrorCode::kCannotOpenFile, "C:\\pictures\\glyph.bmp"),
            "Cannot open file C:\\pictures\\glyph.bmp");
  EXPECT_EQ(message(bmp::ErrorCode::kStreamRead), "Stream read error");
  EXPECT_EQ(message(bmp::ErrorCode::kInvalidBitmap), "Bitmap image is not valid");
  EXPECT_EQ(message(bmp::ErrorCode::kTooLarge),
            "Win32 Error.  Code: 8.\nNot enough memory resources are available to process this "
            "command");
}

}  // namespace
