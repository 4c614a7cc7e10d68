/*
 * Checks a buffered text writer on ordinary files, on a path whose folder is missing and on the
 * devices /dev/null and /dev/full. Each step returns an optional error that is empty on success,
 * so ASSERT_FALSE means the step worked. Because text gathers in a buffer, a failure may surface
 * some calls after the text that caused it, or not until Close. The tests that need a device skip
 * themselves where it does not exist.
 */
#include "safe_output/TextFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "common/PathText.h"

namespace {

TEST(TextFile, WritesBytesUnchangedAcrossBufferBoundaries) {
  TempFolder folder;
  const std::filesystem::path path = folder / "text.c";
  // These 7 bytes hold a lone CR, a lone LF and a CR LF pair, so any translation of line ends
  // would change the result.
  std::string expected = "a\rb\nc\r\n";
  for (int i = 0; i < 30000; ++i) {
    expected += "0x1234,\r";  // 240000 bytes: several buffers' worth
  }
  TextFile file("the file");
  ASSERT_FALSE(file.Create(path));
  ASSERT_FALSE(file.Write(expected.substr(0, 7)));
  // The pieces start at 7, 15, 23 and so on, so a buffer whose size is a multiple of 8 fills up in
  // the middle of a piece.
  for (std::size_t at = 7; at < expected.size(); at += 8) {
    ASSERT_FALSE(file.Write(std::string_view(expected).substr(at, 8)));
  }
  ASSERT_FALSE(file.Write(std::string(100000, 'z')));  // larger than the buffer at once
  ASSERT_FALSE(file.Close());
  EXPECT_EQ(ReadFile(path), expected + std::string(100000, 'z'));
}

TEST(TextFile, CreateEmptiesAnExistingFileAndCreateNewRefusesIt) {
  TempFolder folder;
  const std::filesystem::path path = folder / "text.c";
  WriteFile(path, "previous");

  TextFile file("the file");
  const auto refused = file.CreateNew(path);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->step, OutputStep::kCreate);
  EXPECT_EQ(refused->code, std::errc::file_exists);
  EXPECT_EQ(ReadFile(path), "previous");

  // The same object can be used again after the refused CreateNew.
  ASSERT_FALSE(file.Create(path));
  ASSERT_FALSE(file.Close());
  EXPECT_EQ(ReadFile(path), "");
}

TEST(TextFile, FailuresNameTheFile) {
  TempFolder folder;
  const std::filesystem::path path = folder / "missing/text.c";
  TextFile file("the file '" + PathText(path) + "'");
  const auto error = file.Create(path);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->step, OutputStep::kCreate);
  EXPECT_EQ(error->code, std::errc::no_such_file_or_directory);
  EXPECT_EQ(error->description, "the file '" + PathText(path) + "'");
}

TEST(TextFile, ForcingToADiskIsNoFailureWhereThereIsNone) {
  if (!std::filesystem::exists("/dev/null")) GTEST_SKIP() << "no /dev/null here";
  TextFile file("the null device");
  ASSERT_FALSE(file.Create("/dev/null"));
  ASSERT_FALSE(file.Write("0xFFFF,"));
  // A device may answer a sync request by saying it does not support one, and Sync must not report
  // that as an error.
  EXPECT_FALSE(file.Sync());
  EXPECT_FALSE(file.Close());
}

TEST(TextFile, AWriteFailureStaysReportedUntilClose) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  TextFile file("the full device");
  ASSERT_FALSE(file.Create("/dev/full"));
  std::optional<OutputError> first;
  // Up to 140000 bytes go in, 7 at a time, because the early writes only fill the buffer and
  // succeed. The device refuses the text once the buffer is passed on.
  for (int i = 0; i < 20000 && !first; ++i) {
    first = file.Write("0xFFFF,");
  }
  ASSERT_TRUE(first);
  EXPECT_EQ(first->step, OutputStep::kWrite);
  EXPECT_EQ(first->code, std::errc::no_space_on_device);
  EXPECT_EQ(first->description, "the full device");
  EXPECT_EQ(file.Write("0xFFFF,")->code, std::errc::no_space_on_device);
  const auto atClose = file.Close();
  ASSERT_TRUE(atClose);
  EXPECT_EQ(atClose->code, std::errc::no_space_on_device);
}

TEST(TextFile, AnAttachedStreamGetsTheTextAndStaysOpen) {
  TempFolder folder;
  const std::filesystem::path path = folder / "stream.c";
  std::FILE* stream = std::fopen(PathText(path).c_str(), "wb");
  ASSERT_NE(stream, nullptr);
  {
    TextFile file("the stream");
    // The text goes to the descriptor, past the stream's own buffer. Nothing has been written
    // through the stream yet, so the order of the bytes holds.
    file.Attach(fileno(stream));
    ASSERT_FALSE(file.Write(std::string(100000, 'a')));
    ASSERT_FALSE(file.Write("\r\n"));
    ASSERT_FALSE(file.Close());
    // The stream is still open and unflushed here, so the text must have reached the file through
    // Close.
    EXPECT_EQ(ReadFile(path), std::string(100000, 'a') + "\r\n");
    TextFile discarded("the stream");
    discarded.Attach(fileno(stream));
  }
  // Neither Close nor a discarding destructor closed the stream.
  EXPECT_GE(std::fputs("end", stream), 0);  // any non-negative number is success
  ASSERT_EQ(std::fclose(stream), 0);
  // The stream and the descriptor share one file position, so "end" lands after the text.
  EXPECT_EQ(ReadFile(path), std::string(100000, 'a') + "\r\nend");
}

TEST(TextFile, AnAttachedStreamReportsAFailedWrite) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  std::FILE* stream = std::fopen("/dev/full", "wb");
  ASSERT_NE(stream, nullptr);
  TextFile file("standard output");
  file.Attach(fileno(stream));
  // Seven bytes stay in the buffer, so the failure comes at Close, yet it is reported as the write
  // step.
  ASSERT_FALSE(file.Write("0xFFFF,"));
  const auto error = file.Close();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->step, OutputStep::kWrite);
  EXPECT_EQ(error->code, std::errc::no_space_on_device);
  EXPECT_EQ(error->description, "standard output");
  std::fclose(stream);
}

}  // namespace
