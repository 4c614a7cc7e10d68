// What a build waits for per picture: the converter's start-to-exit time, from the
// process being started to its exit, for the 132 x 176 sample and the sample glyph.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace {

const QString kProgram = QStringLiteral(DISPLAYTOOLS_EXE);

void RunProgram(benchmark::State& state, const QStringList& arguments) {
  QTemporaryDir folder;
  QStringList withOutput = arguments;
  withOutput.replaceInStrings(QStringLiteral("OUT"), folder.filePath(QStringLiteral("out.c")));
  for (auto _ : state) {
    QProcess process;
    process.start(kProgram, withOutput);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
      state.SkipWithError(process.readAllStandardError().constData());
      break;
    }
  }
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
