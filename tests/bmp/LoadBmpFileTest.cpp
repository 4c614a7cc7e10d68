// Loading from disk: the file system's failures and a round trip.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BmpBuilder.h"
#include "BmpReader.h"

namespace {

namespace fs = std::filesystem;

class LoadBmpFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("bmp-load-test-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  fs::path folder_;
};

TEST_F(LoadBmpFileTest, PathsThatAreNoReadableFileCannotBeOpened) {
  const std::string paths[] = {(folder_ / "missing.bmp").string(), folder_.string()};
  for (const auto& path : paths) {
    const bmp::LoadResult result = bmp::LoadBmpFile(path);
    ASSERT_FALSE(result.Ok()) << path;
    EXPECT_EQ(result.error->code, bmp::ErrorCode::kCannotOpenFile);
    EXPECT_EQ(bmp::ErrorMessage(*result.error), "Cannot open file " + path);
  }
}

TEST_F(LoadBmpFileTest, ReadsWhatItWasGiven) {
  BmpBuilder bmp;
  bmp.width = 1;
  bmp.height = 1;
  bmp.pixels = {0x30, 0x20, 0x10, 0};
  const bmp::LoadResult result = bmp::LoadBmpFile(Write("pixel.bmp", bmp.Build()));
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.bitmap.ColorAt(0, 0), MakeColorRef(0x10, 0x20, 0x30));
}

TEST_F(LoadBmpFileTest, EmptyFileLoadsWithoutPixels) {
  const bmp::LoadResult result = bmp::LoadBmpFile(Write("empty.bmp", {}));
  ASSERT_TRUE(result.Ok());
  EXPECT_TRUE(result.bitmap.Empty());
}

TEST_F(LoadBmpFileTest, DecodingErrorsComeThrough) {
  const bmp::LoadResult result = bmp::LoadBmpFile(Write("short.bmp", {'B', 'M', 0}));
  ASSERT_FALSE(result.Ok());
  EXPECT_EQ(bmp::ErrorMessage(*result.error), "Stream read error");
}

}  // namespace
