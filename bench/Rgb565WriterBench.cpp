// Throughput of the RGB565 text writer: the display's own 132 x 176 picture and a
// large 2048 x 2048 one, each held in memory and written into a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "PixelSource.h"
#include "WriteRgb565Stream.h"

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

void BM_WriteRgb565Stream(benchmark::State& state) {
  const TableArea area(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const ScratchFolder folder;
  const std::string output = folder.File("picture.c");
  for (auto _ : state) {
    if (auto error = WriteRgb565Stream(output, area)) {
      state.SkipWithError(error->text.c_str());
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

BENCHMARK(BM_WriteRgb565Stream)
    ->Args({132, 176})
    ->Args({2048, 2048})

    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();  // the file system's share counts: it is what the user waits for

}  // namespace

BENCHMARK_MAIN();
