#include "CheckCommand.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <variant>

#include "CommandLine.h"
#include "ConvertCommand.h"
#include "FontCommand.h"
#include "InputFile.h"
#include "c_text/Provenance.h"
#include "common/PathText.h"
#include "common/Quoted.h"
#include "convert_options/OptionTable.h"

namespace fs = std::filesystem;

namespace {

// A path of the line, seen from the checked file's folder.
std::string FromFolderOf(const std::string& file, const std::string& path) {
  if (path == "-") return path;
  const fs::path relative = PathFromText(path);
  if (relative.is_absolute()) return path;
  return PathText((PathFromText(file).parent_path() / relative).lexically_normal());
}

// The file's first line with its own line end, which the file made again keeps.
std::string FirstLine(const std::string& text) {
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string::npos) return text;
  const std::size_t length = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
  return text.substr(0, end + length);
}

// A line of convert --source writes two files: for the header itself, the header; for
// the source file, the header it includes, named in its #include line, beside it.
std::optional<std::string> HeaderOfSplit(const std::string& file, const Provenance& provenance,
                                         const std::string& text) {
  const auto& arguments = provenance.arguments;
  const auto source = std::find(arguments.begin(), arguments.end(), "--source");
  if (source == arguments.end() || source + 1 == arguments.end()) return std::nullopt;
  if (PathFromText(FromFolderOf(file, *(source + 1))) != PathFromText(file).lexically_normal()) {
    return file;
  }
  constexpr std::string_view kInclude = "#include \"";
  const std::size_t at = text.find(kInclude);
  const std::size_t end = at == std::string::npos ? at : text.find('"', at + kInclude.size());
  if (end == std::string::npos) return file;
  return FromFolderOf(file, text.substr(at + kInclude.size(), end - at - kInclude.size()));
}

// A --palette FILE of the line, seen from the checked file's folder, in the options and
// among the options the line is made again of; a palette's name stays as it is.
void ReadPaletteFromFolderOf(const std::string& file, ConvertJob& job) {
  if (!job.options.palette.file) return;
  const convert_options::OptionRow& palette =
      convert_options::RowOf(convert_options::Option::kPalette);
  job.options.palette.name = FromFolderOf(file, job.options.palette.name);
  std::vector<std::string>& options = job.engineOptions;
  for (std::size_t i = 0; i + 1 < options.size(); ++i) {
    if (options[i] != palette.name) continue;
    ++i;
    if (palette.ChoiceNamed(options[i]) == nullptr) options[i] = FromFolderOf(file, options[i]);
  }
}

Failure Unmade(const std::string& file, const std::string& why) {
  return Failure::Because(Quoted(file) + " cannot be checked: " + why + ".");
}

}  // namespace

CheckCommand::Outcome CheckCommand::Run() const {
  Outcome outcome;
  for (const std::string& file : job_.files) {
    bool unmade = false;
    if (auto failure = CheckOne(file, unmade)) outcome.failures.push_back(*failure);
    outcome.unmade = outcome.unmade || unmade;
  }
  return outcome;
}

std::optional<Failure> CheckCommand::CheckOne(const std::string& file, bool& unmade) const {
  const auto text = ReadInputFile(file, std::size_t{64} << 20);
  if (const auto* fault = std::get_if<InputFileFault>(&text)) {
    return Failure::Because(CannotRead(file, *fault, "to check it"));
  }
  const std::string line = FirstLine(std::get<std::string>(text));
  const auto read = ReadProvenance(line);
  if (const auto* why = std::get_if<std::string>(&read)) {
    unmade = true;
    return Unmade(file, *why);
  }
  const Provenance& provenance = std::get<Provenance>(read);
  const std::string& command = provenance.arguments.front();
  if (command != "convert" && command != "font") {
    unmade = true;
    return Unmade(file, "its first line names " + Quoted(command) + ", not convert or font");
  }
  std::vector<std::string> arguments{"displaytools"};
  arguments.insert(arguments.end(), provenance.arguments.begin(), provenance.arguments.end());
  if (const auto header = HeaderOfSplit(file, provenance, std::get<std::string>(text))) {
    arguments.insert(arguments.end(), {"-o", *header});
  }
  Invocation invocation = CommandLine::Read(arguments);
  if (const auto* usage = std::get_if<UsageError>(&invocation)) {
    unmade = true;
    std::string message = usage->message;
    if (message.ends_with('.')) message.pop_back();
    return Unmade(file, "its first line is no command line of " + command + ": " + message);
  }
  const std::string madeBy = job_.update ? std::string() : line;
  if (auto* convert = std::get_if<ConvertJob>(&invocation)) {
    const bool split = !convert->source.empty();
    if ((!split && convert->output != "-") || !convert->check.empty() ||
        !convert->depfile.empty()) {
      unmade = true;
      return Unmade(file, "its first line names a file to write, which check does not take");
    }
    for (std::string& picture : convert->pictures) picture = FromFolderOf(file, picture);
    ReadPaletteFromFolderOf(file, *convert);
    if (split) convert->source = FromFolderOf(file, convert->source);
    if (!split) convert->output = file;
    ConvertJob checking = *convert;
    checking.check = file;
    checking.madeBy = madeBy.empty() ? std::nullopt : std::optional<std::string>(madeBy);
    auto stale = ConvertCommand(checking).Run();
    if (!stale || !job_.update) return stale;
    return ConvertCommand(*convert).Run();
  }
  auto* font = std::get_if<FontJob>(&invocation);
  if (font == nullptr || font->output != "-" || !font->check.empty() || font->info ||
      !font->depfile.empty()) {
    unmade = true;
    return Unmade(file, "its first line names a file to write, which check does not take");
  }
  font->font = FromFolderOf(file, font->font);
  for (std::string& chars : font->options.charsFiles) chars = FromFolderOf(file, chars);
  font->output = file;
  FontJob checking = *font;
  checking.check = file;
  checking.madeBy = madeBy.empty() ? std::nullopt : std::optional<std::string>(madeBy);
  auto stale = FontCommand(checking).Run();
  if (!stale || !job_.update) return stale;
  return FontCommand(*font).Run();
}
