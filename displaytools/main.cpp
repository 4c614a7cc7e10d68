// displaytools: the conversions of maskcraft and panelcast, and those of any display,
// from the command line, for firmware builds. A core application only: it needs no display.
#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "CommandLine.h"
#include "ConvertCommand.h"
#include "MasksCommand.h"
#include "Rgb565Command.h"
#include "ShowCommand.h"
#include "common/PathText.h"
#include "common/Quoted.h"

namespace {

enum ExitStatus : int { kDone = 0, kFailed = 1, kWrongCommandLine = 2 };

int Finish(const std::optional<Failure>& failure) {
  if (!failure) return kDone;
  std::fputs(failure->Line().c_str(), stderr);
  return kFailed;
}

// Carries out what the command line asks for and gives the exit status.
struct Perform {
  int operator()(const MasksJob& job) const { return Finish(MasksCommand(job).Run()); }
  int operator()(const Rgb565Job& job) const { return Finish(Rgb565Command(job).Run()); }
  int operator()(const ConvertJob& job) const { return Finish(ConvertCommand(job).Run()); }
  int operator()(const ShowJob& job) const { return Finish(ShowCommand(job).Run()); }
  int operator()(const ShowText& shown) const {
    std::fputs(shown.text.toLocal8Bit().constData(), stdout);
    return kDone;
  }
  int operator()(const UsageError& error) const {
    const QString text = "displaytools: " + error.message + '\n' + CommandLine::ShortUsage();
    std::fputs(text.toLocal8Bit().constData(), stderr);
    return kWrongCommandLine;
  }
};

// What nothing else caught: one line like every other failure, naming the file where
// the exception knows one, else the command, never an abort.
int Unforeseen(const std::string& subject, const std::string& what) {
  return Finish(Failure::Because(subject + ": " + what));
}

std::string CommandOf(const QStringList& arguments) {
  return arguments.size() > 1 ? arguments.at(1).toStdString() : std::string("displaytools");
}

int Run(const Invocation& invocation) { return std::visit(Perform{}, invocation); }

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("displaytools"));
  QCoreApplication::setApplicationVersion(QStringLiteral(DISPLAYTOOLS_VERSION));
  const std::string command = CommandOf(QCoreApplication::arguments());
  try {
    return Run(CommandLine::Read(QCoreApplication::arguments()));
  } catch (const std::filesystem::filesystem_error& error) {
    const std::string file = error.path1().empty() ? command : Quoted(PathText(error.path1()));
    return Unforeseen(file, error.code().message());
  } catch (const std::exception& error) {
    return Unforeseen(command, error.what());
  } catch (...) {
    return Unforeseen(command, "an unexpected failure");
  }
}
