/*
 * Pins how system errors become numbered run-time errors with a text, first from errno values and
 * error codes, then from a failed output step. The expected numbers and words are written out
 * here, so a changed mapping shows as a failing row.
 */
#include "words/RunTimeError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

namespace {

TEST(RunTimeError, ErrnoValuesMapToTheClassicNumbers) {
  struct Case {
    int errnoValue;
    int number;
  };
  // EDQUOT is checked only where the platform defines it. 0, which names no error, must still give
  // a number: 57, the same as EIO.
  const Case cases[] = {
      {ENOENT, 76}, {ENOTDIR, 76}, {EACCES, 70}, {EPERM, 70},  {EROFS, 70},
      {ENOSPC, 61}, {EISDIR, 75},  {EEXIST, 75}, {EINVAL, 52}, {ENAMETOOLONG, 52},
      {EIO, 57},    {EMFILE, 57},  {0, 57},
#ifdef EDQUOT
      {EDQUOT, 61},
#endif
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToInt(RunTimeErrorFromErrno(c.errnoValue, "x").number), c.number) << c.errnoValue;
  }
}

// The title and the caller's words are joined by a colon and a space, whichever of the three
// functions makes the error.
TEST(RunTimeError, TextIsTheTitleThenWhatFailed) {
  EXPECT_EQ(RunTimeErrorFromErrno(ENOENT, "cannot create the output file '/x/y.c'").text,
            "Path not found: cannot create the output file '/x/y.c'");
  EXPECT_EQ(
      MakeRunTimeError(RunTimeErrorNumber::kBadFileNameOrNumber, "cannot create the output file ''")
          .text,
      "Bad file name or number: cannot create the output file ''");
  // An error code must end up where its errno value does: no_space_on_device stands for ENOSPC.
  const RunTimeError fromCode =
      RunTimeErrorFromErrorCode(std::make_error_code(std::errc::no_space_on_device), "w");
  EXPECT_EQ(fromCode.number, RunTimeErrorNumber::kDiskFull);
  EXPECT_EQ(fromCode.text, "Disk full: w");
}

}  // namespace

namespace {

TEST(RunTimeError, AFailedWriteIsTheStepAndTheFileUnderItsNumber) {
  struct Case {
    OutputStep step;
    std::errc code;
    int number;
    const char* text;
  };
  // The words depend on the code as well as the step: of the three kCreate rows only
  // no_such_device_or_address adds "nothing reads from it". kWriteUnopened shares kWrite's words
  // and adds "not open".
  const Case cases[] = {
      {OutputStep::kCreate, std::errc::no_such_file_or_directory, 76,
       "Path not found: cannot create the output file 'a.c'"},
      {OutputStep::kCreate, std::errc::no_such_device_or_address, 57,
       "Device I/O error: cannot create the output file 'a.c', nothing reads from it"},
      {OutputStep::kCreate, std::errc::invalid_argument, 52,
       "Bad file name or number: cannot create the output file 'a.c'"},
      {OutputStep::kReplace, std::errc::permission_denied, 70,
       "Permission denied: cannot replace the output file 'a.c'"},
      {OutputStep::kWrite, std::errc::no_space_on_device, 61,
       "Disk full: cannot write the output file 'a.c'"},
      {OutputStep::kWriteUnopened, std::errc::bad_file_descriptor, 52,
       "Bad file name or number: cannot write the output file 'a.c', not open"},
      {OutputStep::kClose, std::errc::io_error, 57,
       "Device I/O error: cannot close the output file 'a.c'"},
  };
  for (const Case& c : cases) {
    const RunTimeError error =
        RunTimeErrorOf(OutputError{c.step, "the output file 'a.c'", std::make_error_code(c.code)});
    // The text labels the failure because several rows share a number.
    EXPECT_EQ(ToInt(error.number), c.number) << c.text;
    EXPECT_EQ(error.text, c.text);
  }
}

}  // namespace
