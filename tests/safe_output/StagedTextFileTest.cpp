// The staged file's life, step by step: what the folder holds after each step, where
// a crash at that moment would leave it.
#include "safe_output/StagedTextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"

namespace {

// The folder as a sorted list of names and contents. A staging file's name is random,
// so every one is listed under the one pattern they all follow.
using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr char kStaged[] = ".staged-*.tmp";

Entries Sorted(Entries entries) {
  std::sort(entries.begin(), entries.end());
  return entries;
}

Entries FolderEntries(const TempFolder& folder) {
  Entries entries;
  for (const auto& [name, content] : Snapshot(folder.Path())) {
    const bool staged = name.starts_with(".staged-") && name.ends_with(".tmp");
    entries.emplace_back(staged ? kStaged : name, content);
  }
  return Sorted(std::move(entries));
}

// The files a case stages: the output, and the companion that follows it.
const char* const kNames[] = {"out.c", "out.c_2"};
const std::string kEarlierText[] = {"the earlier output", "the earlier companion"};
// The output is more than a buffer's worth, so that part of it is written before
// Finish and part at Finish; the companion all at Finish.
const std::string kNewText[] = {"0xFFFF," + std::string(100000, 'o'), "companion text"};

enum class Step { kFinish, kCommit, kDestroy };

struct Action {
  int file;  // index into kNames
  Step step;
  std::optional<Entries> after;  // none: the step is only on the way to the next
};

struct Case {
  std::string name;
  bool earlierFiles;
  int files;  // how many of kNames are staged, each opened and written in full first
  std::vector<Action> actions;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class StagedTextFileSteps : public testing::TestWithParam<Case> {};

TEST_P(StagedTextFileSteps, TheFolderHoldsWhatEachStepLeaves) {
  const Case& c = GetParam();
  TempFolder folder;
  if (c.earlierFiles) {
    for (int i = 0; i < 2; ++i) WriteFile(folder / kNames[i], kEarlierText[i]);
  }
  std::vector<std::unique_ptr<StagedTextFile>> staged;
  for (std::size_t i = 0; i < static_cast<std::size_t>(c.files); ++i) {
    staged.push_back(std::make_unique<StagedTextFile>(std::string("the file ") + kNames[i]));
    ASSERT_FALSE(staged[i]->Open(folder / kNames[i]));
    ASSERT_FALSE(staged[i]->Write(kNewText[i]));
  }
  for (std::size_t at = 0; at < c.actions.size(); ++at) {
    const Action& action = c.actions[at];
    SCOPED_TRACE("step " + std::to_string(at + 1) + " on " + kNames[action.file]);
    auto& file = staged[static_cast<std::size_t>(action.file)];
    switch (action.step) {
      case Step::kFinish:
        ASSERT_FALSE(file->Finish());
        break;
      case Step::kCommit:
        ASSERT_FALSE(file->Commit());
        break;
      case Step::kDestroy:
        file.reset();
        break;
    }
    if (action.after) {
      EXPECT_EQ(FolderEntries(folder), Sorted(*action.after));
    }
  }
}

const std::string kOutput = "out.c";
const std::string kCompanion = "out.c_2";
const std::string kEarlier[] = {"file: " + kEarlierText[0], "file: " + kEarlierText[1]};
const std::string kNewOutput = "file: " + kNewText[0];
const std::string kNewCompanion = "file: " + kNewText[1];

const Case kCases[] = {
    {"CommitReplacesTheTargetAndLeavesNoStagingFile",
     true,
     1,
     {{0, Step::kCommit, Entries{{kOutput, kNewOutput}, {kCompanion, kEarlier[1]}}},
      {0, Step::kDestroy, Entries{{kOutput, kNewOutput}, {kCompanion, kEarlier[1]}}}}},
    {"CommitMakesAMissingTarget",
     false,
     1,
     {{0, Step::kCommit, Entries{{kOutput, kNewOutput}}},
      {0, Step::kDestroy, Entries{{kOutput, kNewOutput}}}}},
    {"DestroyedUncommittedLeavesTheTargetAndRemovesTheStagingFile",
     true,
     1,
     {{0, Step::kDestroy, Entries{{kOutput, kEarlier[0]}, {kCompanion, kEarlier[1]}}}}},
    {"DestroyedFinishedButUncommittedLeavesTheTargetAndRemovesTheStagingFile",
     false,
     1,
     {{0, Step::kFinish, Entries{{kStaged, kNewOutput}}}, {0, Step::kDestroy, Entries{}}}},
    // What a crash between Finish and Commit leaves: the old text in place, and the new
    // one complete beside it in one hidden file.
    {"FinishedButUncommittedKeepsTheTargetAndTheWholeTextStaged",
     true,
     1,
     {{0, Step::kFinish,
       Entries{{kOutput, kEarlier[0]}, {kCompanion, kEarlier[1]}, {kStaged, kNewOutput}}}}},
    // Two files staged side by side, as an output and its companion are: the first
    // commit puts only its own text in place, the other stays staged until its turn.
    {"OutputThenCompanion",
     true,
     2,
     {{0, Step::kFinish, std::nullopt},
      {1, Step::kFinish,
       Entries{{kOutput, kEarlier[0]},
               {kCompanion, kEarlier[1]},
               {kStaged, kNewOutput},
               {kStaged, kNewCompanion}}},
      {0, Step::kCommit,
       Entries{{kOutput, kNewOutput}, {kCompanion, kEarlier[1]}, {kStaged, kNewCompanion}}},
      {1, Step::kCommit, Entries{{kOutput, kNewOutput}, {kCompanion, kNewCompanion}}}}},
};

INSTANTIATE_TEST_SUITE_P(, StagedTextFileSteps, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                           return param.param.name;
                         });

}  // namespace
