#include "rgb565/DefaultBackground.h"

#include <gtest/gtest.h>

#include "ExpectedBackground.h"
#include "rgb565/Rgb565.h"

namespace {

// The one rule for the window and the command line: Windows' button face from the
// system there, F0F0F0 elsewhere, whatever the desktop theme.
TEST(DefaultBackground, IsTheSystemsButtonFaceOnWindowsAndF0F0F0Elsewhere) {
  const COLORREF background = DefaultBackground();
  const std::uint32_t expected = ExpectedDefaultBackground();
  EXPECT_EQ(RedOf(background), (expected >> 16) & 0xFF) << std::hex << background;
  EXPECT_EQ(GreenOf(background), (expected >> 8) & 0xFF) << std::hex << background;
  EXPECT_EQ(BlueOf(background), expected & 0xFF) << std::hex << background;
  EXPECT_EQ(background >> 24, 0u) << std::hex << background;
}

TEST(DefaultBackground, StandardFaceIsF0F0F0WrittenAsF79E) {
  EXPECT_EQ(kStandardButtonFace, 0x00F0F0F0u);
  EXPECT_EQ(PackRgb565(kStandardButtonFace), 0xF79E);
}

}  // namespace
