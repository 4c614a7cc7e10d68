#pragma once

#ifndef _WIN32

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

// File permissions do not bind root, as whom CI runs the tests. While one of these
// lives, a process run by root acts as the user nobody, whom they do bind; any other
// user stays who they are. Root comes back when it ends, however the test ends, so
// that a failed check cannot leave the rest of the run without root's rights. Files
// the test reaches as nobody must lie in folders that everybody may search.
class ActingAsNobody {
 public:
  ActingAsNobody() {
    if (geteuid() != 0) return;
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) {
      failure_ = "there is no user nobody to act as instead of root";
      return;
    }
    if (seteuid(nobody->pw_uid) != 0) {
      failure_ = std::string("cannot act as the user nobody: ") + std::strerror(errno);
      return;
    }
    switched_ = true;
  }
  ~ActingAsNobody() {
    // Carrying on as nobody would fail later tests for reasons they cannot tell.
    if (switched_ && seteuid(0) != 0) std::abort();
  }
  ActingAsNobody(const ActingAsNobody&) = delete;
  ActingAsNobody& operator=(const ActingAsNobody&) = delete;

  // Empty when the process now runs as a user whom permissions bind; else why not.
  const std::string& Failure() const { return failure_; }

 private:
  bool switched_ = false;
  std::string failure_;
};

#endif  // POSIX
