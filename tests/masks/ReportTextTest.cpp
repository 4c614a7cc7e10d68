#include "masks/ReportText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::string message;
  std::string report;
};

TEST(ReportText, AddsAFullStopOnlyAfterCharactersAboveIt) {
  const Case cases[] = {
      {"Stream read error", "Stream read error."},
      {"Cannot open file /data/", "Cannot open file /data/."},  // "/" is just above "."
      {"Code: 8", "Code: 8."},
      {"Done.", "Done."},
      {"Failed (disk)", "Failed (disk)"},
      {"Line\n", "Line\n"},
      {"", ""},
      // A character beyond ASCII ends in a byte above 0x7F, which a signed char
      // would take for a negative one.
      {"Cannot open file \xC3\xBC", "Cannot open file \xC3\xBC."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReportText(c.message), c.report) << c.message;
  }
}

TEST(ReportText, KeepsALineBreakInsideTheMessage) {
  EXPECT_EQ(ReportText("Win32 Error.  Code: 8.\nNot enough memory"),
            "Win32 Error.  Code: 8.\nNot enough memory.");
}

}  // namespace
