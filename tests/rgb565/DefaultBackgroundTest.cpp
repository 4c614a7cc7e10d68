#include "rgb565/DefaultBackground.h"

#include <gtest/gtest.h>

#include <string>

#include "ExpectedBackground.h"
#include "FakePicture.h"
#include "Rgb565Reference.h"
#include "rgb565/Rgb565Text.h"

namespace {

// The one rule for the window and the command line: Windows' button face from the
// system there, F0F0F0 elsewhere, whatever the desktop theme; as the text has it.
TEST(DefaultBackground, IsWrittenAsTheSystemsButtonFaceOnWindowsAndAsF0F0F0Elsewhere) {
  const COLORREF background = DefaultBackground();
  EXPECT_EQ(background >> 24, 0u) << std::hex << background;
#ifdef _WIN32
  const std::string expected =
      ReferenceRgb565Text(1, 1, [](int, int) { return ExpectedDefaultBackground(); });
#else
  const std::string expected = "0xF79E,";  // F0 F0 F0 narrowed to 5, 6 and 5 bits
#endif
  EXPECT_EQ(Rgb565Text(PlainPicture(1, 1, background)), expected);
}

}  // namespace
