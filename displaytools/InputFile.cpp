/*
 * Reads whole inputs into memory up to a limit, and puts each failure into words instead of
 * throwing it. TextInput chooses between standard input and a path; a path is first looked at
 * without being opened, then read by the platform's ReadRegularFile. Reaching the limit is a
 * success, so a caller who wants to notice a longer input must ask for one byte more than it
 * allows.
 */
#include "InputFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/PathText.h"
#include "common/Quoted.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPiece = 64 * 1024;

using Result = std::variant<std::string, InputFileFault>;

const char* const kFolder = "it is a folder";
const char* const kNotRegular = "it is not a regular file (a pipe or a device)";

// An empty reason stands for "no such file", and CannotRead then leaves out the colon and what
// follows.
InputFileFault SystemFault(const std::error_code& error) {
  // A file that has gone between the look and the read is no file at all.
  if (error == std::errc::no_such_file_or_directory) return {};
  return {error.message()};
}

#ifdef _WIN32

Result ReadRegularFile(const fs::path& file, std::size_t most) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return InputFileFault{"it cannot be opened"};
  std::string bytes;
  char chunk[kPiece];
  // read() keeps a failure of the system in the stream's state, where an iterator
  // over the buffer would throw it.
  while (bytes.size() < most &&
         (in.read(chunk, static_cast<std::streamsize>(std::min(kPiece, most - bytes.size()))) ||
          in.gcount() > 0)) {
    // The last, shorter piece makes read() report failure although bytes arrived, which is why
    // gcount() is asked too. The next round then gets none and ends the loop.
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  // The end of the file sets only the end and fail bits; bad() tells a real read error from it.
  if (in.bad()) return InputFileFault{"a read failed"};
  return bytes;
}

#else

// errno must be taken straight after the failed call, before another call can overwrite it.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes the file on every way out of the reader. Copying is barred because two owners would close
// the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Number() const { return number_; }

 private:
  int number_;
};

Result ReadRegularFile(const fs::path& file, std::size_t most) {
  // Non-blocking and checked again once open: the path may have come to name a pipe
  // since it was looked at.
  const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.Number() < 0) return SystemFault(LastError());
  struct stat status {};
  // Asks about the open file and not the path, so the answer holds for what is read below.
  if (::fstat(in.Number(), &status) != 0) return SystemFault(LastError());
  if (S_ISDIR(status.st_mode)) return InputFileFault{kFolder};
  if (!S_ISREG(status.st_mode)) return InputFileFault{kNotRegular};
  std::string bytes;
  char chunk[kPiece];
  while (bytes.size() < most) {
    // The last request shrinks to what the limit leaves: with most at 100000 the first asks for
    // 65536 bytes and, if all arrive, the second for 34464.
    const ssize_t got = ::read(in.Number(), chunk, std::min(kPiece, most - bytes.size()));
    // A signal came before any byte did; nothing is lost, so the read is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return SystemFault(LastError());
    if (got == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return bytes;
}

#endif

Result ReadStandardInput(std::size_t most) {
  std::FILE* in = StandardInput();
  std::string bytes;
  while (bytes.size() < most) {
    const std::size_t start = bytes.size();
    // The string grows by a piece for fread to fill in place, then shrinks to what came, so no
    // unfilled bytes remain even after a short read.
    bytes.resize(start + std::min(kPiece, most - start));
    const std::size_t got = std::fread(bytes.data() + start, 1, bytes.size() - start, in);
    bytes.resize(start + got);
    if (got == 0) break;
  }
  // fread returns 0 both at the end and on an error. With an error the bytes already read are
  // dropped.
  if (std::ferror(in)) return InputFileFault{"a read failed"};
  return bytes;
}

}  // namespace

std::FILE* StandardInput() {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  return stdin;
}

std::variant<std::string, InputFileFault> ReadInputFile(const std::string& path, std::size_t most) {
  const fs::path file = PathFromText(path);
  // Looked at through links but without opening anything, which for a pipe would wait
  // for a writer and for a device might start it.
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  // Tested before error, which may be set for a missing file too; the other order could give a
  // reason where an empty one is expected.
  if (status.type() == fs::file_type::not_found) return InputFileFault{};
  if (error) return SystemFault(error);
  if (fs::is_directory(status)) return InputFileFault{kFolder};
  if (!fs::is_regular_file(status)) return InputFileFault{kNotRegular};
  return ReadRegularFile(file, most);
}

// With purpose "to check it" and a folder: "cannot read 'FILE' to check it: it is a folder". The
// blank before purpose is added here.
std::string CannotRead(const std::string& path, const InputFileFault& fault,
                       const std::string& purpose) {
  std::string text = "cannot read " + Quoted(path);
  if (!purpose.empty()) text += " " + purpose;
  if (!fault.reason.empty()) text += ": " + fault.reason;
  return text;
}

std::variant<std::string, InputFileFault> TextInput::Read(std::size_t most) const {
  // Only here does "-" mean standard input; ReadInputFile would take it for a file of that name.
  if (name_ == kStandardInput) return ReadStandardInput(most);
  return ReadInputFile(name_, most);
}

std::string TextInput::NameInMessages() const {
  if (name_ == kStandardInput) return "standard input";
  return Quoted(name_);
}
