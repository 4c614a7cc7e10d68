#include "rgb565/Rgb565Text.h"

#include <gtest/gtest.h>

#include "FakePicture.h"
#include "TempFolder.h"
#include "rgb565/WriteRgb565Stream.h"

namespace {

COLORREF Ramp(int x, int y) {
  return (static_cast<COLORREF>(x) * 40503u + static_cast<COLORREF>(y) * 2654435u) & 0xFFFFFFu;
}

// The string is the file, byte for byte, for the display's area and for one that puts
// the separator nowhere.
TEST(Rgb565Text, IsWhatTheWriterPutsIntoTheFile) {
  for (const auto& [width, height] : {std::pair{132, 176}, std::pair{5, 3}}) {
    const FakePicture area(width, height, Ramp);
    TempFolder folder;
    ASSERT_FALSE(WriteRgb565Stream(folder / "out.c", area, SystemFileSystem(), Companion::kNone));
    EXPECT_EQ(Rgb565Text(area), ReadFile(folder / "out.c")) << width << " x " << height;
  }
}

}  // namespace
