// The safe replacement of a whole file's text, as the command-line converter writes
// its row masks: every failing step of the file layer in turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "FaultyFileSystem.h"
#include "TempFolder.h"
#include "safe_output/StagedTextFile.h"

namespace {

// Two buffers' worth and more, so that the text takes several writes.
const std::string kText = std::string(150000, 'x') + "\n}\n";

TEST(ReplaceFileText, EveryFailingStepIsReportedAndLeavesTheFolderAsItWas) {
  for (const bool earlierFile : {true, false}) {
    SCOPED_TRACE(earlierFile ? "earlier file" : "empty folder");
    TempFolder clean;
    if (earlierFile) WriteFile(clean / "glyphs.c", "earlier");
    FaultyFileSystem counting;
    ASSERT_FALSE(ReplaceFileText(clean / "glyphs.c", "the output file", kText, counting));
    EXPECT_EQ(ReadFile(clean / "glyphs.c"), kText);
    ASSERT_GT(counting.Count(), 3);

    for (int failAt = 1; failAt <= counting.Count(); ++failAt) {
      SCOPED_TRACE("step " + std::to_string(failAt) + " fails");
      TempFolder folder;
      if (earlierFile) WriteFile(folder / "glyphs.c", "earlier");
      const auto before = Snapshot(folder.Path());
      FaultyFileSystem faulty(failAt);
      const auto error = ReplaceFileText(folder / "glyphs.c", "the output file", kText, faulty);
      ASSERT_TRUE(error);
      EXPECT_EQ(error->number, RunTimeErrorNumber::kDeviceIoError);
      EXPECT_NE(error->text.find("the output file"), std::string::npos) << error->text;
      EXPECT_EQ(Snapshot(folder.Path()), before);
    }
  }
}

}  // namespace
