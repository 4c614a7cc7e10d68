// Throughput of the RGB565 text writer: the display's own 132 x 176 picture and a
// large 2048 x 2048 one, each held in memory and written into a temporary folder;
// once as the program writes (each file forced to the disk before its rename, the
// folder after it) and once without those flushes, so the difference is their cost.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "common/PixelSource.h"
#include "rgb565/WriteRgb565Stream.h"
#include "safe_output/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// A picture held as a table of colours, column by column like the writer reads it.
class TableArea : public PictureArea {
 public:
  TableArea(int width, int height) : width_(width), height_(height) {
    std::mt19937 random(132176);
    colors_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (COLORREF& color : colors_) color = random() & 0x00FFFFFFu;
  }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  COLORREF ColorAt(int x, int y) const override {
    if (IsOutside(x, y, width_, height_)) return kInvalidColor;
    return colors_[static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
                   static_cast<std::size_t>(y)];
  }

 private:
  int width_;
  int height_;
  std::vector<COLORREF> colors_;
};

// The system's file operations, less the two that wait for the disk.
class WithoutDiskFlushes final : public FileSystem {
 public:
  std::error_code Create(const fs::path& path, CreateMode mode, Handle& handle) override {
    return system_.Create(path, mode, handle);
  }
  std::error_code Write(Handle handle, std::string_view bytes) override {
    return system_.Write(handle, bytes);
  }
  std::error_code Sync(Handle) override { return {}; }
  std::error_code Close(Handle handle) override { return system_.Close(handle); }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    return system_.Rename(from, to);
  }
  std::error_code SetPermissions(const fs::path& path, fs::perms permissions) override {
    return system_.SetPermissions(path, permissions);
  }
  std::error_code Remove(const fs::path& path) override { return system_.Remove(path); }
  void SyncFolder(const fs::path&) override {}

 private:
  FileSystem& system_ = SystemFileSystem();
};

WithoutDiskFlushes withoutDiskFlushes;

// A click finds the disk idle; without this, the write-back of earlier runs' text
// would be billed to later ones, flushed or not.
void LetTheDiskCatchUp() {
#ifndef _WIN32
  ::sync();
#endif
}

class ScratchFolder {
 public:
  ScratchFolder()
      : path_(fs::temp_directory_path() /
              ("rgb565-writer-bench-" + std::to_string(std::random_device()()))) {
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

void BM_WriteRgb565Stream(benchmark::State& state, FileSystem* files) {
  const TableArea area(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const ScratchFolder folder;
  const std::string output = folder.File("picture.c");
  for (auto _ : state) {
    state.PauseTiming();
    LetTheDiskCatchUp();
    state.ResumeTiming();
    if (auto error = WriteRgb565Stream(output, area, *files)) {
      state.SkipWithError(("cannot write " + error->description).c_str());
      break;
    }
  }
  std::error_code ignored;
  const auto bytesPerRun = static_cast<std::int64_t>(fs::file_size(output, ignored));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytesPerRun);
  state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(state.iterations()) *
                                                      static_cast<double>(state.range(0)) *
                                                      static_cast<double>(state.range(1)),
                                                  benchmark::Counter::kIsRate);
}

// The file system's share counts: it is what the user waits for.
BENCHMARK_CAPTURE(BM_WriteRgb565Stream, durable, &SystemFileSystem())
    ->Args({132, 176})
    ->Args({2048, 2048})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_WriteRgb565Stream, without_disk_flushes, &withoutDiskFlushes)
    ->Args({132, 176})
    ->Args({2048, 2048})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
