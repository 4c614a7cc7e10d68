#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "FaultyFileSystem.h"
#include "TempFolder.h"
#include "words/RunTimeError.h"

// One run of a writer in a fault sweep, as the sweep hands it over for checking.
struct SweptRun {
  bool earlierFiles;         // the folder held an earlier run's files, not nothing
  int failAt;                // the step made to fail; 0 in the run without a fault
  const TempFolder& folder;  // where the writer wrote
  const std::map<std::string, std::string>& before;  // the folder before the run
  const FaultyFileSystem& files;                     // the steps the run asked for
  const std::optional<RunTimeError>& error;
};

// A failure as the user reads it, so that checks can hold the words and the number.
inline std::optional<RunTimeError> InWords(const std::optional<OutputError>& error) {
  if (!error) return std::nullopt;
  return RunTimeErrorOf(*error);
}

struct FaultSweep {
  // Puts an earlier run's files in a fresh folder; without them it stays empty.
  std::function<void(const TempFolder&, bool earlierFiles)> prepare;
  // One run of the writer, through files.
  std::function<std::optional<OutputError>(const TempFolder&, FileSystem& files)> run;
  // What the writer must have done: in the run without a fault, and in each run with one.
  std::function<void(const SweptRun&)> check;
};

// Every step a writer asks of the file system, made to fail in turn: from a folder
// with an earlier run's files and from an empty one, a run without a fault tells how
// many steps there are; then each step fails in a run of its own, in a fresh folder
// made the same way. A failed step must be reported as an I/O error, whatever else
// sweep.check asks of it.
inline void SweepFailingSteps(const FaultSweep& sweep) {
  for (const bool earlierFiles : {true, false}) {
    SCOPED_TRACE(earlierFiles ? "earlier files" : "empty folder");
    TempFolder clean;
    sweep.prepare(clean, earlierFiles);
    const auto cleanBefore = Snapshot(clean.Path());
    FaultyFileSystem counting;
    const std::optional<RunTimeError> none = InWords(sweep.run(clean, counting));
    ASSERT_FALSE(none) << none->text;
    sweep.check({earlierFiles, 0, clean, cleanBefore, counting, none});
    if (testing::Test::HasFatalFailure()) return;  // the failing runs' checks build on it
    ASSERT_GT(counting.Count(), 3);

    for (int failAt = 1; failAt <= counting.Count(); ++failAt) {
      const auto& log = counting.Log();
      const auto step = std::find_if(log.begin(), log.end(),
                                     [failAt](const auto& s) { return s.number == failAt; });
      SCOPED_TRACE("step " + std::to_string(failAt) + " fails: " + step->operation + " " +
                   PathText(step->path.filename()));
      TempFolder folder;
      sweep.prepare(folder, earlierFiles);
      const auto before = Snapshot(folder.Path());
      FaultyFileSystem faulty(failAt);
      const std::optional<RunTimeError> error = InWords(sweep.run(folder, faulty));
      ASSERT_TRUE(error);
      EXPECT_EQ(error->number, RunTimeErrorNumber::kDeviceIoError);
      sweep.check({earlierFiles, failAt, folder, before, faulty, error});
    }
  }
}
