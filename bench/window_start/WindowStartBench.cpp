// How long a person waits for each window: from starting the program until its
// window's first pixels reach the X server's screen. The windows run on a real X
// server (xcb), under a window manager; the X server's DAMAGE extension reports the
// first drawing into the program's window (FirstDrawing), so the program itself runs
// exactly as a user starts it.
// The two tools and a bare window (one QWidget, one QPushButton, same Qt and flags)
// are started in turn, in a rotating order, so that a change in the machine's load
// touches all three alike; each start also reads the program's resident memory once
// its window is shown. After the run it prints each window's median time and memory
// against the bare window's medians of the same run. A second benchmark measures
// maskcraft's click on its button until the file dialog is drawn.
//
// scripts/window-start-bench runs it with its own Xvfb and window manager.
#include <benchmark/benchmark.h>

#include "FirstDrawing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kTimeoutMs = 20000;

struct Program {
  const char* name;
  QString file;
};

const std::array<Program, 3> kPrograms = {{
    {"bare", QStringLiteral(BARE_WINDOW_EXE)},
    {"maskcraft", QStringLiteral(MASKCRAFT_EXE)},
    {"panelcast", QStringLiteral(PANELCAST_EXE)},
}};

// Every round's figures, for the comparison of the medians after the run.
struct Rounds {
  std::vector<double> milliseconds;
  std::vector<double> megabytes;
};
std::array<Rounds, kPrograms.size()> gRounds;

// The X server's view of the windows, for the whole run.
FirstDrawing& Screen() {
  static FirstDrawing screen;
  return screen;
}

// A program started, watched until its windows are drawn, and ended.
class WatchedProgram {
 public:
  explicit WatchedProgram(const QString& file) {
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setReadChannel(QProcess::StandardError);
    timer_.start();
    process_.start(file, {});
  }
  ~WatchedProgram() {
    process_.kill();
    process_.waitForFinished(kTimeoutMs);
  }
  WatchedProgram(const WatchedProgram&) = delete;
  WatchedProgram& operator=(const WatchedProgram&) = delete;

  // Milliseconds since the start (or the last Restart()) until a window of the program
  // that was not drawn before is first drawn; nothing when the program ends or the
  // time runs out first.
  std::optional<double> MillisecondsUntilNewWindowDrawn() {
    return Screen().Wait(process_, drawn_, timer_, kTimeoutMs);
  }
  // The first window drawn, once there is one.
  xcb_window_t FirstWindow() const { return drawn_.empty() ? XCB_NONE : *drawn_.begin(); }

  void Restart() { timer_.restart(); }
  qint64 Pid() const { return process_.processId(); }
  QString Errors() { return QString::fromUtf8(process_.readAllStandardError()); }

  // Processor time of all the program's threads so far, in ms: far steadier than the
  // time until the paint on a machine that other work or its own scheduler disturbs.
  double ProcessorMs() const {
    double nanoseconds = 0.0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(Pid()));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
      if (schedstat.open(QIODevice::ReadOnly))
        nanoseconds += schedstat.readAll().split(' ').first().toDouble();
    }
    return nanoseconds / 1e6;
  }

  // Resident memory in MB, from the kernel's account of the process.
  double ResidentMB() const {
    QFile status(QStringLiteral("/proc/%1/status").arg(Pid()));
    if (!status.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmRSS:"))
        return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
  }

 private:
  QProcess process_;
  QElapsedTimer timer_;
  std::set<xcb_window_t> drawn_;
};

bool HaveDisplay(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    state.SkipWithError(
        "no DISPLAY: run scripts/window-start-bench, which starts its own X server");
    return false;
  }
  if (*Screen().Problem()) {
    state.SkipWithError(Screen().Problem());
    return false;
  }
  return true;
}

// Each repetition starts every program once; the counters hold each one's time, its
// memory, and its time and memory against the bare window's of the same repetition.
void BM_WindowStart(benchmark::State& state) {
  if (!HaveDisplay(state)) return;
  static int repetition = 0;
  for (auto _ : state) {
    std::array<double, kPrograms.size()> milliseconds{};
    std::array<double, kPrograms.size()> megabytes{};
    std::array<double, kPrograms.size()> processor{};
    for (std::size_t turn = 0; turn < kPrograms.size(); ++turn) {
      const std::size_t which = (turn + static_cast<std::size_t>(repetition)) % kPrograms.size();
      WatchedProgram program(kPrograms[which].file);
      const std::optional<double> shown = program.MillisecondsUntilNewWindowDrawn();
      if (!shown) {
        state.SkipWithError((std::string(kPrograms[which].name) +
                             " showed no window: " + program.Errors().toStdString())
                                .c_str());
        return;
      }
      milliseconds[which] = *shown;
      megabytes[which] = program.ResidentMB();
      processor[which] = program.ProcessorMs();
    }
    ++repetition;
    state.SetIterationTime((milliseconds[0] + milliseconds[1] + milliseconds[2]) / 1000.0);
    for (std::size_t which = 0; which < kPrograms.size(); ++which) {
      const std::string name = kPrograms[which].name;
      state.counters[name + "_ms"] = milliseconds[which];
      state.counters[name + "_MB"] = megabytes[which];
      state.counters[name + "_cpu_ms"] = processor[which];
      gRounds[which].milliseconds.push_back(milliseconds[which]);
      gRounds[which].megabytes.push_back(megabytes[which]);
    }
  }
}

// Runs a command to its end; false when it fails.
bool Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  return process.waitForFinished(kTimeoutMs) && process.exitCode() == 0;
}

// maskcraft's click on "Открыть битмап" until the file dialog is drawn. The pointer
// is put on the button first; the time runs from the click (xdotool sends it through
// the XTEST extension).
void BM_MaskcraftDialogAfterClick(benchmark::State& state) {
  if (!HaveDisplay(state)) return;
  for (auto _ : state) {
    WatchedProgram program(kPrograms[1].file);
    // The middle of Button1 (88, 40, 129 x 25 in Main.ui).
    if (!program.MillisecondsUntilNewWindowDrawn() ||
        !Run(QStringLiteral("xdotool"),
             {"mousemove", "--window", QString::number(program.FirstWindow()), "152", "52"})) {
      state.SkipWithError("maskcraft showed no window, or xdotool is missing");
      return;
    }
    program.Restart();
    Run(QStringLiteral("xdotool"), {"click", "1"});
    const std::optional<double> shown = program.MillisecondsUntilNewWindowDrawn();
    if (!shown) {
      state.SkipWithError("the click showed no file dialog");
      return;
    }
    state.SetIterationTime(*shown / 1000.0);
    state.counters["dialog_ms"] = *shown;
  }
}

double Smallest(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}
double Largest(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

BENCHMARK(BM_WindowStart)
    ->Iterations(1)
    ->Repetitions(61)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskcraftDialogAfterClick)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2 == 1) return *middle;
  return (*middle + *std::max_element(values.begin(), middle)) / 2.0;
}

// Each window's median time to its first paint against the bare window's median of
// the same run, and the medians of their resident memory.
void PrintComparison() {
  if (gRounds[0].milliseconds.empty()) return;
  const double bareMs = Median(gRounds[0].milliseconds);
  const double bareMB = Median(gRounds[0].megabytes);
  std::printf("\nMedians of %zu rounds:\n", gRounds[0].milliseconds.size());
  std::printf("  %-10s %8.1f ms  %6.1f MB\n", kPrograms[0].name, bareMs, bareMB);
  for (std::size_t which = 1; which < kPrograms.size(); ++which) {
    const double ms = Median(gRounds[which].milliseconds);
    const double mb = Median(gRounds[which].megabytes);
    std::printf("  %-10s %8.1f ms  %6.1f MB   %.3f times the bare window, %.2f MB above it\n",
                kPrograms[which].name, ms, mb, ms / bareMs, mb - bareMB);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintComparison();
  return 0;
}
