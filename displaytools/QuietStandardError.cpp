#include "QuietStandardError.h"

#include <fcntl.h>

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#define DISPLAYTOOLS_DUP _dup
#define DISPLAYTOOLS_DUP2 _dup2
#define DISPLAYTOOLS_OPEN _open
#define DISPLAYTOOLS_CLOSE _close
constexpr const char* kNullDevice = "NUL";
#else
#include <unistd.h>
#define DISPLAYTOOLS_DUP dup
#define DISPLAYTOOLS_DUP2 dup2
#define DISPLAYTOOLS_OPEN open
#define DISPLAYTOOLS_CLOSE close
constexpr const char* kNullDevice = "/dev/null";
#endif

namespace {
constexpr int kStandardError = 2;
}

// Best effort: where the null device cannot be opened, standard error stays as it is.
QuietStandardError::QuietStandardError(bool quiet) {
  if (!quiet) return;
  const int nowhere = DISPLAYTOOLS_OPEN(kNullDevice, O_WRONLY);
  if (nowhere < 0) return;
  std::fflush(stderr);
  saved_ = DISPLAYTOOLS_DUP(kStandardError);
  if (saved_ >= 0 && DISPLAYTOOLS_DUP2(nowhere, kStandardError) < 0) {
    DISPLAYTOOLS_CLOSE(saved_);
    saved_ = -1;
  }
  DISPLAYTOOLS_CLOSE(nowhere);
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  DISPLAYTOOLS_DUP2(saved_, kStandardError);
  DISPLAYTOOLS_CLOSE(saved_);
}
