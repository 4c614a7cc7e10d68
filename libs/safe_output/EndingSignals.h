#pragma once

#include <filesystem>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <csignal>
#endif

// SIGINT, SIGTERM and SIGHUP end a program by default; one of them during a long write
// (Ctrl-C, a closed terminal, a build tool stopping its jobs) must not leave a staged
// file behind. A StagedName keeps the name of a staged file where a handler of those
// signals finds it: the handler removes every such file, then lets the signal end the
// program as it would have. A signal that the program ignores (nohup) or handles itself
// is left alone. Only POSIX systems have these signals; elsewhere both classes do
// nothing.
class StagedName {
 public:
  StagedName() = default;
  ~StagedName() { Forget(); }
  StagedName(const StagedName&) = delete;
  StagedName& operator=(const StagedName&) = delete;

  // Called before the file is created, so that no moment passes with the file there
  // and its name unknown to the handler.
  void Watch(const std::filesystem::path& path);
  // Called once the file is renamed or removed.
  void Forget();

 private:
  int slot_ = -1;
};

// Holds those signals back while it lives, so that none falls between two renames that
// belong together (an output and its companion); a signal that arrived meanwhile acts
// once it ends.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
 private:
  sigset_t before_;
#endif
};
