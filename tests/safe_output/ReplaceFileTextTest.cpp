// The safe replacement of a whole file's text, as the command-line converter writes
// its row masks: every failing step of the file layer in turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "FaultSweep.h"
#include "TempFolder.h"
#include "safe_output/StagedTextFile.h"

namespace {

// Two buffers' worth and more, so that the text takes several writes.
const std::string kText = std::string(150000, 'x') + "\n}\n";

TEST(ReplaceFileText, EveryFailingStepIsReportedAndLeavesTheFolderAsItWas) {
  SweepFailingSteps({
      [](const TempFolder& folder, bool earlierFiles) {
        if (earlierFiles) WriteFile(folder / "glyphs.c", "earlier");
      },
      [](const TempFolder& folder, FileSystem& files) {
        return ReplaceFileText(folder / "glyphs.c", "the output file", kText, files);
      },
      [](const SweptRun& run) {
        if (run.failAt == 0) {
          const std::map<std::string, std::string> done = {{"glyphs.c", "file: " + kText}};
          EXPECT_EQ(Snapshot(run.folder.Path()), done);
          return;
        }
        EXPECT_NE(run.error->text.find("the output file"), std::string::npos) << run.error->text;
        EXPECT_EQ(Snapshot(run.folder.Path()), run.before);
      },
  });
}

}  // namespace
