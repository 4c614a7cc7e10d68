#include "HostCompiler.h"

#include <QProcess>
#include <QStandardPaths>

#include "common/PathText.h"

QString FindCompiler(const Compiler& compiler) {
  return QStandardPaths::findExecutable(compiler.program);
}

std::optional<std::string> BuildAndRun(const Compiler& compiler, const TempFolder& folder,
                                       const QStringList& sources, std::string& error) {
  const QString path = QString::fromStdString(PathText(folder.Path()));
  QProcess build;
  build.setWorkingDirectory(path);
  build.start(FindCompiler(compiler),
              compiler.language +
                  QStringList{"-Wall", "-Wextra", "-pedantic", "-Werror", "-o", "built"} + sources);
  if (!build.waitForFinished(60000) || build.exitCode() != 0) {
    error = build.readAllStandardError().toStdString();
    return std::nullopt;
  }
  QProcess program;
  program.start(path + "/built", {});
  if (!program.waitForFinished(10000) || program.exitCode() != 0) {
    error = "the program did not run to its end: it returned ";
    error.append(std::to_string(program.exitCode())).append("\n");
    return std::nullopt;
  }
  return program.readAllStandardOutput().toStdString();
}
