#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

// What one run of the built program gave.
struct ProgramRun {
  int exitCode = -1;
  bool crashed = false;
  std::string out;
  std::string err;
};

struct RunSettings {
  QString workingFolder;  // empty: the test's own
  QString outputFile;     // where standard output goes; empty: captured into ProgramRun::out
  QString program;        // the path to start it by; empty: the built program's own
  QString inputFile;      // what standard input reads; empty: nothing
  QProcessEnvironment environment = BuildServerEnvironment();

  // The test's environment less every way to reach a display, as on a build server.
  // CTest sets QT_QPA_PLATFORM for the window tests; the program must not need it.
  static QProcessEnvironment BuildServerEnvironment();

  static RunSettings InFolder(const std::string& folder) {
    RunSettings settings;
    settings.workingFolder = QString::fromStdString(folder);
    return settings;
  }
  static RunSettings StandardOutputTo(const QString& file) {
    RunSettings settings;
    settings.outputFile = file;
    return settings;
  }
  static RunSettings StartedAs(const QString& path) {
    RunSettings settings;
    settings.program = path;
    return settings;
  }
  static RunSettings StandardInputFrom(const QString& file) {
    RunSettings settings;
    settings.inputFile = file;
    return settings;
  }
  static RunSettings With(const QProcessEnvironment& environment) {
    RunSettings settings;
    settings.environment = environment;
    return settings;
  }
};

// Runs the built displaytools with arguments, as a user would from a shell.
ProgramRun RunDisplaytools(const QStringList& arguments, const RunSettings& settings = {});

// "displaytools: " + text, the one line of a failure.
std::string FailureLine(const std::string& text);

// Text for people (messages, --help, --version) ends its lines the platform's way, CR LF
// on Windows, where the converted text ends them exactly as asked. This gives such text
// back with the line feeds alone.
std::string AsLines(std::string text);
