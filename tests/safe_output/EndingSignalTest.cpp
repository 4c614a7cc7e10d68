// A signal that ends the program in the middle of a write: each write runs in a child
// process that signals itself, and the folder is read once the child is gone.
#include <gtest/gtest.h>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <map>
#include <string>

#include "TempFolder.h"
#include "safe_output/StagedFilePair.h"
#include "safe_output/StagedTextFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kEarlierOutput = "the earlier output";
const std::string kEarlierCompanion = "the earlier companion";
// At 150000 characters the text takes several writes, so the signal arrives with the staging under
// way.
const std::string kNewText = std::string(150000, 'n');

// Both targets exist beforehand with texts of their own, so a snapshot can tell a file left alone
// from one replaced, emptied or removed.
void WriteEarlierFiles(const TempFolder& folder) {
  WriteFile(folder / "out.c", kEarlierOutput);
  WriteFile(folder / "out.c_2", kEarlierCompanion);
}

// The child's exit status as waitpid reports it.
int RunInChild(const std::function<void()>& work) {
  // The child gets a copy of the parent's memory, so the work can use the caller's folder and
  // parameters by reference, while any signal setting it changes stays its own.
  const pid_t child = fork();
  if (child == 0) {
    work();
    // Leaving by _exit skips the exit handlers and the destructors of objects copied from the
    // parent, the TempFolder among them. The parent alone ends the test and its folder.
    _exit(0);
  }
  int status = 0;
  // This blocks until the child has ended, so a snapshot taken afterwards shows a folder the child
  // can no longer change.
  waitpid(child, &status, 0);
  return status;
}

// Stages the new text, sends itself the signal halfway, and commits should it live on.
void WriteWithSignalHalfway(const TempFolder& folder, bool pair, int signal) {
  // Both views point into kNewText and copy nothing: 75000 characters before the signal and 75000
  // after it.
  const std::string_view half = std::string_view(kNewText).substr(0, kNewText.size() / 2);
  const std::string_view rest = std::string_view(kNewText).substr(half.size());
  if (pair) {
    StagedFilePair files("the output file", "the companion file");
    // Each step gives something true on failure, and the first failure ends the child with status
    // 3. The parent can thus tell a failed write from death by a signal and from a completed
    // write, which exits with 0.
    if (files.Open(folder / "out.c", folder / "out.c_2") || files.Write(half)) _exit(3);
    // raise returns only if the signal does not end the process, so the lines below run just when
    // it is ignored.
    std::raise(signal);
    if (files.Write(rest) || files.Commit()) _exit(3);
  } else {
    StagedTextFile file("the output file");
    if (file.Open(folder / "out.c") || file.Write(half)) _exit(3);
    std::raise(signal);
    if (file.Write(rest) || file.Commit()) _exit(3);
  }
}

// The name becomes the last part of the test's name, so it must be unique and made of letters,
// digits and underscores only.
struct SignalCase {
  const char* name;
  int signal;
  bool pair;
};

// GoogleTest finds this by argument type and prints the name instead of the struct's raw bytes.
void PrintTo(const SignalCase& signalCase, std::ostream* out) { *out << signalCase.name; }

class EndingSignal : public testing::TestWithParam<SignalCase> {};

TEST_P(EndingSignal, LeavesTheEarlierFilesAndNothingStaged) {
  const TempFolder folder;
  WriteEarlierFiles(folder);
  const auto before = Snapshot(folder.Path());
  const int status =
      RunInChild([&] { WriteWithSignalHalfway(folder, GetParam().pair, GetParam().signal); });
  // Death by the signal itself is required, not a mere exit: a shell or parent process reads the
  // cause from this status. A handler that cleaned up and then called exit would fail here.
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
  EXPECT_EQ(WTERMSIG(status), GetParam().signal);
  // A staging file left behind would show up as an extra entry, and a half-written target as a
  // changed text.
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEndingSignal, EndingSignal,
    testing::Values(SignalCase{"INT", SIGINT, false}, SignalCase{"TERM", SIGTERM, false},
                    SignalCase{"HUP", SIGHUP, false}, SignalCase{"INT_pair", SIGINT, true},
                    SignalCase{"TERM_pair", SIGTERM, true}, SignalCase{"HUP_pair", SIGHUP, true}),
    [](const testing::TestParamInfo<SignalCase>& param) { return std::string(param.param.name); });

TEST(EndingSignal, IgnoredAsUnderNohupTheWriteCompletes) {
  const TempFolder folder;
  WriteEarlierFiles(folder);
  const int status = RunInChild([&] {
    // The signal is ignored before the pair is opened, as nohup does before it starts a program.
    // If opening the pair replaced this setting with a handler that ends the program, the child
    // would die halfway and WIFEXITED would be false.
    std::signal(SIGHUP, SIG_IGN);
    WriteWithSignalHalfway(folder, true, SIGHUP);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The companion is expected empty, since the text goes to the output alone and the commit still
  // replaces the earlier companion.
  const std::map<std::string, std::string> expected = {{"out.c", "file: " + kNewText},
                                                       {"out.c_2", "file: "}};
  EXPECT_EQ(Snapshot(folder.Path()), expected);
}

// The system's own file layer, with a signal sent at the output's move: the companion
// still moves, and only then does the signal end the program.
class SignalAtFirstMove : public FileSystem {
 public:
  std::error_code Create(const fs::path& path, CreateMode mode, Handle& handle) override {
    return system_.Create(path, mode, handle);
  }
  std::error_code Write(Handle handle, std::string_view bytes) override {
    return system_.Write(handle, bytes);
  }
  std::error_code Sync(Handle handle) override { return system_.Sync(handle); }
  std::error_code Close(Handle handle) override { return system_.Close(handle); }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    // The signal is raised before the move, so a process that did not hold it back would die with
    // the earlier output still in place. Every rename raises it, the companion's too.
    std::raise(SIGTERM);
    return system_.Rename(from, to);
  }
  std::error_code SetPermissions(const fs::path& path, fs::perms permissions) override {
    return system_.SetPermissions(path, permissions);
  }
  std::error_code Remove(const fs::path& path) override { return system_.Remove(path); }
  void SyncFolder(const fs::path& folder) override { system_.SyncFolder(folder); }

 private:
  FileSystem& system_ = SystemFileSystem();
};

TEST(EndingSignal, BetweenTheTwoMovesWaitsUntilBothAreDone) {
  const TempFolder folder;
  WriteEarlierFiles(folder);
  const int status = RunInChild([&] {
    SignalAtFirstMove files;
    // Reaching the end of this block would give exit status 0 and an error gives 3. Both fail the
    // WIFSIGNALED check, so a signal that was held back must still take effect and not be dropped.
    if (ReplaceFilePair(folder / "out.c", "the output file", kNewText, folder / "out.c_2",
                        "the companion file", files)) {
      _exit(3);
    }
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
  const std::map<std::string, std::string> expected = {{"out.c", "file: " + kNewText},
                                                       {"out.c_2", "file: "}};
  EXPECT_EQ(Snapshot(folder.Path()), expected);
}

}  // namespace

#endif
