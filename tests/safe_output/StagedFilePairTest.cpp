// An output and its companion replaced together: every failing step of the file layer in
// turn, and the companion blocked in the ways a user's folder can block it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "FaultSweep.h"
#include "TempFolder.h"
#include "common/PathText.h"
#include "safe_output/StagedFilePair.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

// Two buffers' worth and more, so that the text takes several writes.
const std::string kText = std::string(150000, 'x') + "\n}\n";

std::optional<OutputError> ReplaceBoth(const TempFolder& folder, FileSystem& files) {
  return ReplaceFilePair(folder / "out.c", "the output file", kText, folder / "out.c_2",
                         "the companion file", files);
}

int NumberOfTheMoveTo(const FaultyFileSystem& files, const fs::path& path) {
  const auto& log = files.Log();
  const auto found = std::find_if(log.begin(), log.end(), [&](const FaultyFileSystem::Step& s) {
    return s.operation == "rename" && s.to == path;
  });
  return found == log.end() ? 0 : found->number;
}

TEST(ReplaceFilePair, EveryFailingStepBeforeTheMovesLeavesBothFilesAsTheyWere) {
  const std::map<std::string, std::string> done = {{"out.c", "file: " + kText},
                                                   {"out.c_2", "file: "}};
  int outputMoved = 0;
  SweepFailingSteps({
      [](const TempFolder& folder, bool earlierFiles) {
        if (!earlierFiles) return;
        WriteFile(folder / "out.c", "the earlier output");
        WriteFile(folder / "out.c_2", "the earlier companion");
      },
      ReplaceBoth,
      [&](const SweptRun& run) {
        if (run.failAt == 0) {
          EXPECT_EQ(Snapshot(run.folder.Path()), done);
          outputMoved = NumberOfTheMoveTo(run.files, run.folder / "out.c");
          ASSERT_GT(outputMoved, 0);
          return;
        }
        // Only the companion's own move comes after the output's, which then stays done.
        const bool outputDone = run.failAt > outputMoved;
        std::map<std::string, std::string> expected = run.before;
        if (outputDone) expected["out.c"] = done.at("out.c");
        const std::string named = outputDone ? "the companion file" : "file";
        EXPECT_NE(run.error->text.find(named), std::string::npos) << run.error->text;
        EXPECT_EQ(Snapshot(run.folder.Path()), expected);
      },
  });
}

// Whatever blocks the companion is found before either file moves.
TEST(ReplaceFilePair, ABlockedCompanionLeavesTheEarlierOutput) {
  struct Blocker {
    std::string name;
    void (*block)(const fs::path& companion);
  };
  std::vector<Blocker> blockers = {
      {"folder", [](const fs::path& companion) { fs::create_directory(companion); }},
      {"read-only folder",
       [](const fs::path& companion) {
         fs::create_directory(companion);
         fs::permissions(companion, fs::perms::owner_read | fs::perms::owner_exec);
       }},
  };
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)  // Node.js's files have no FIFOs
  blockers.push_back({"pipe without a reader", [](const fs::path& companion) {
                        ASSERT_EQ(mkfifo(companion.c_str(), 0600), 0);
                      }});
#endif
  for (const Blocker& blocker : blockers) {
    SCOPED_TRACE(blocker.name);
    TempFolder folder;
    WriteFile(folder / "out.c", "the earlier output");
    blocker.block(folder / "out.c_2");
    const auto before = Snapshot(folder.Path());
    const auto error = InWords(ReplaceBoth(folder, SystemFileSystem()));
    ASSERT_TRUE(error);
    EXPECT_NE(error->text.find("the companion file"), std::string::npos) << error->text;
    EXPECT_EQ(Snapshot(folder.Path()), before);
  }
}

}  // namespace
