/*
 * Checks how system errors become numbered run-time errors: several errno values share one number,
 * and the text is the number's title, a colon and the caller's description.
 */
#include "safe_output/RunTimeError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

namespace {

TEST(RunTimeError, ErrnoValuesMapToTheClassicNumbers) {
  struct Case {
    int errnoValue;
    int number;
  };
  // Zero, meaning that no errno was recorded, gives 57 just as EIO and EMFILE do, so such a
  // failure still has a number.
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

TEST(RunTimeError, TextIsTheTitleThenWhatFailed) {
  EXPECT_EQ(RunTimeErrorFromErrno(ENOENT, "cannot create the output file '/x/y.c'").text,
            "Path not found: cannot create the output file '/x/y.c'");
  EXPECT_EQ(
      MakeRunTimeError(RunTimeErrorNumber::kBadFileNameOrNumber, "cannot create the output file ''")
          .text,
      "Bad file name or number: cannot create the output file ''");
  // The error_code way in must agree: no_space_on_device gives the disk-full number and title.
  const RunTimeError fromCode =
      RunTimeErrorFromErrorCode(std::make_error_code(std::errc::no_space_on_device), "w");
  EXPECT_EQ(fromCode.number, RunTimeErrorNumber::kDiskFull);
  EXPECT_EQ(fromCode.text, "Disk full: w");
}

}  // namespace
