#include "safe_output/EndingSignals.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace {

constexpr std::array kEndingSignals = {SIGINT, SIGTERM, SIGHUP};

// The handler may only make async-signal-safe calls, so the names live in fixed
// buffers, never in memory that a destructor could free under it. A program stages two
// files at a time; a name that finds no free slot, or is too long, is simply not watched.
constexpr int kSlots = 16;
constexpr std::size_t kLongestName = 4096;

enum SlotState : int { kFree, kFilling, kWatched };

struct Slot {
  std::atomic<int> state{kFree};
  char path[kLongestName];
};

Slot slots[kSlots];

extern "C" void RemoveStagedFilesAndEnd(int signal) {
  const int savedErrno = errno;
  for (Slot& slot : slots) {
    if (slot.state.load() == kWatched) {
      unlink(slot.path);
    }
  }
  // Blocked while the handler runs, the raised signal ends the program as soon as it
  // returns, with the status the caller would have seen without us.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  errno = savedErrno;
}

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int ending : kEndingSignals) sigaddset(&set, ending);
  return set;
}

void InstallHandlerOnce() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    for (const int ending : kEndingSignals) {
      struct sigaction current {};
      if (sigaction(ending, nullptr, &current) != 0) continue;
      const bool byDefault = (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
      if (!byDefault) continue;
      struct sigaction removing {};
      removing.sa_handler = RemoveStagedFilesAndEnd;
      removing.sa_mask = EndingSignalSet();
      sigaction(ending, &removing, nullptr);
    }
  });
}

}  // namespace

void StagedName::Watch(const std::filesystem::path& path) {
  Forget();
  const std::string& name = path.native();
  if (name.size() >= kLongestName) return;
  InstallHandlerOnce();
  for (int index = 0; index < kSlots; ++index) {
    int expected = kFree;
    if (slots[index].state.compare_exchange_strong(expected, kFilling)) {
      std::memcpy(slots[index].path, name.c_str(), name.size() + 1);
      slots[index].state.store(kWatched);
      slot_ = index;
      return;
    }
  }
}

void StagedName::Forget() {
  if (slot_ < 0) return;
  slots[slot_].state.store(kFree);
  slot_ = -1;
}

EndingSignalsHeld::EndingSignalsHeld() {
  const sigset_t ending = EndingSignalSet();
  pthread_sigmask(SIG_BLOCK, &ending, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

#else

void StagedName::Watch(const std::filesystem::path&) {}
void StagedName::Forget() { slot_ = -1; }
EndingSignalsHeld::EndingSignalsHeld() = default;
EndingSignalsHeld::~EndingSignalsHeld() = default;

#endif
