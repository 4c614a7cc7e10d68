// What a build waits for per picture: the converter's start-to-exit time, from the
// process being started to its exit, for the 132 x 176 sample and the sample glyph.
// On a machine that other work keeps busy the time is mostly waiting for a core, so
// where the system tells, the processor time of the runs is counted as well.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#define DISPLAYTOOLS_CHILD_TIMES 1
#endif

namespace {

const QString kProgram = QStringLiteral(DISPLAYTOOLS_EXE);

// User and system time of all finished child processes so far, in seconds.
double ChildProcessorSeconds() {
#ifdef DISPLAYTOOLS_CHILD_TIMES
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
#else
  return 0.0;
#endif
}

void RunProgram(benchmark::State& state, const QStringList& arguments) {
  QTemporaryDir folder;
  QStringList withOutput = arguments;
  withOutput.replaceInStrings(QStringLiteral("OUT"), folder.filePath(QStringLiteral("out.c")));
  const double processorBefore = ChildProcessorSeconds();
  for (auto _ : state) {
    QProcess process;
    process.start(kProgram, withOutput);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
      state.SkipWithError(process.readAllStandardError().constData());
      break;
    }
  }
  state.counters["cpu_ms_per_run"] = 1000.0 * (ChildProcessorSeconds() - processorBefore) /
                                     static_cast<double>(state.iterations());
}

void BM_Rgb565SamplePicture(benchmark::State& state) {
  RunProgram(state, {"rgb565", DISPLAYTOOLS_SAMPLE_PICTURE, "-o", "OUT"});
}

void BM_MasksSampleGlyph(benchmark::State& state) {
  RunProgram(state, {"masks", DISPLAYTOOLS_SAMPLE_GLYPH, "-o", "OUT"});
}

// The share of starting the program and Qt, which every conversion pays.
void BM_Version(benchmark::State& state) { RunProgram(state, {"--version"}); }

BENCHMARK(BM_Rgb565SamplePicture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MasksSampleGlyph)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Version)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
