#include "RunDisplaytools.h"

#include <QProcess>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Generous: a sanitizer build starts slowly on a busy machine.
constexpr int kTimeoutMs = 120000;
constexpr int kStartAttempts = 3;

}  // namespace

QProcessEnvironment RunSettings::BuildServerEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  return environment;
}

ProgramRun RunDisplaytools(const QStringList& arguments, const RunSettings& settings) {
  QProcess process;
  process.setProgram(settings.program.isEmpty() ? QStringLiteral(DISPLAYTOOLS_EXE)
                                                : settings.program);
  process.setArguments(arguments);
  process.setProcessEnvironment(settings.environment);
  if (!settings.workingFolder.isEmpty()) process.setWorkingDirectory(settings.workingFolder);
  if (!settings.outputFile.isEmpty()) process.setStandardOutputFile(settings.outputFile);
#ifndef _WIN32
  // A test acting as another user (ActingAsNobody) runs the program wholly as that user:
  // Qt refuses to start where the real user is not the effective one.
  process.setChildProcessModifier([] {
    if (getuid() != geteuid()) (void)setreuid(geteuid(), geteuid());
  });
#endif
  if (!settings.inputFile.isEmpty()) process.setStandardInputFile(settings.inputFile);
  // Under Wine on a busy machine a start now and then fails before the program runs at
  // all; that says nothing of the program, so it is tried again.
  for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
    process.start();
    if (process.waitForStarted(kTimeoutMs) || process.error() != QProcess::FailedToStart) break;
  }
  ProgramRun run;
  if (!process.waitForFinished(kTimeoutMs)) {
    process.kill();
    process.waitForFinished();
    run.crashed = true;
    run.err = "did not start or finish: " + process.errorString().toStdString();
    return run;
  }
  run.crashed = process.exitStatus() != QProcess::NormalExit;
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput().toStdString();
  // Standard error only ever holds text for people.
  run.err = AsLines(process.readAllStandardError().toStdString());
  return run;
}

std::string FailureLine(const std::string& text) { return "displaytools: " + text + "\n"; }

std::string AsLines(std::string text) {
#ifdef _WIN32
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
    text.erase(at, 1);
  }
#endif
  return text;
}
