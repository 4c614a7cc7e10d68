/*
 * Checks where ReportText adds a full stop, over the shared case table and on a message with a
 * line break inside it.
 */
#include "words/ReportText.h"

#include <gtest/gtest.h>

#include "FullStopCases.h"

namespace {

TEST(ReportText, AddsAFullStopOnlyAfterCharactersAboveIt) {
  for (const FullStopCase& c : kFullStopCases) {
    EXPECT_EQ(ReportText(c.message), c.report) << c.name;
  }
}

TEST(ReportText, KeepsALineBreakInsideTheMessage) {
  EXPECT_EQ(ReportText("Win32 Error.  Code: 8.\nNot enough memory"),
            "Win32 Error.  Code: 8.\nNot enough memory.");
}

}  // namespace
