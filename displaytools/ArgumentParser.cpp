/*
 * Parses a command line against a table of declared options and builds the help text from the same
 * table. Options are added first; Parse then sorts the arguments into given options, values,
 * positional arguments and unknown names, and goes on after a failure so that several unknown
 * options can be reported together. An option is held by its index in the table, which makes its
 * short and long names lead to the same record. The queries look the name up again and read what
 * the last Parse left.
 */
#include "ArgumentParser.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::string_view kIndentation = "  ";
// The help's lines stay within this many columns, as Qt's did.
constexpr std::ptrdiff_t kLineWidth = 79;
// Names wider than this are cut into pieces over several lines.
constexpr std::size_t kMostNameWidth = 50;

// The set std::isspace has in the C locale, but independent of the current locale and defined for
// negative char values.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The bytes of the UTF-8 character that begins at text[at], so that "-é" names one
// unknown option, not two halves of a character.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xF0) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = 3;
  } else if (lead >= 0xC0) {
    length = 2;
  }
  // A stray continuation byte counts as one character, and a sequence cut short by the end of text
  // stops there. The result is at least 1, which keeps the caller's loop moving.
  return std::min(length, text.size() - at);
}

// One option's or argument's lines: its names in a column of width, its description
// beside them, broken at the last blank before the line would grow past kLineWidth, or
// within a word that has none, and at every line feed. The breaks fall where Qt's help
// put them, so that a script or a man page that quotes the help stays true; every
// description is ASCII, whose characters are one column each.
std::string Wrapped(std::string_view names, std::size_t width, std::string_view description) {
  std::size_t nameAt = 0;
  // Hands out the names width bytes at a time, then empty pieces, which leave the name column
  // blank beside further description lines. Names still left after the description get lines of
  // their own, as happens with an empty description.
  const auto nextNames = [&] {
    const std::string_view piece = names.substr(std::min(nameAt, names.size()), width);
    nameAt += piece.size();
    return piece;
  };
  std::string text;
  // What is left for the description: with width 20, 79 - (2 + 20 + 1) = 56 columns.
  const std::ptrdiff_t most =
      kLineWidth - static_cast<std::ptrdiff_t>(kIndentation.size() + width + 1);
  const auto length = static_cast<std::ptrdiff_t>(description.size());
  std::ptrdiff_t lineStart = 0;
  std::ptrdiff_t lastBlank = -1;
  std::ptrdiff_t column = 0;
  for (std::ptrdiff_t i = 0; i < length; ++i) {
    ++column;
    const char c = description[static_cast<std::size_t>(i)];
    if (IsSpace(c)) lastBlank = i;
    std::ptrdiff_t breakAt = -1;
    std::ptrdiff_t nextStart = -1;
    // A blank seen on this line is preferred and is dropped at the break. Without one, a full line
    // is cut right after the current character, and the last character ends its line whatever the
    // length.
    if (column > most && lastBlank != -1) {
      breakAt = lastBlank;
      nextStart = lastBlank + 1;
    } else if ((column > most - 1 && lastBlank == -1) || i == length - 1) {
      breakAt = i + 1;
      nextStart = breakAt;
    } else if (c == '\n') {
      breakAt = i;
      nextStart = i + 1;
    }
    if (breakAt == -1) continue;
    const std::string_view piece = nextNames();
    text.append(kIndentation).append(piece);
    text.append(width > piece.size() ? width - piece.size() : 0, ' ').append(" ");
    text.append(description.substr(static_cast<std::size_t>(lineStart),
                                   static_cast<std::size_t>(breakAt - lineStart)));
    text.append("\n");
    column = 0;
    lastBlank = -1;
    lineStart = nextStart;
    // No line starts with a blank; like Qt's, the count goes on after the line's first
    // character.
    if (lineStart < length && IsSpace(description[static_cast<std::size_t>(lineStart)])) {
      ++lineStart;
    }
    i = lineStart;
  }
  while (nameAt < names.size()) text.append(kIndentation).append(nextNames()).append("\n");
  return text;
}

}  // namespace

void ArgumentParser::AddOptions(const std::vector<Option>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
}

// The name heads the entry in the help and the syntax stands in the usage line, where an empty one
// falls back to the name. Parse does not check the arguments against these entries.
void ArgumentParser::AddPositionalArgument(std::string_view name, std::string_view description,
                                           std::string_view syntax) {
  positionalHelp_.push_back({name, description, syntax.empty() ? name : syntax});
}

// Names come without their dashes, so "--v" also finds an option whose short name is v. The first
// match wins. The checks for empty names keep "--=x", whose name is empty, from matching an option
// that lacks a short or long name.
std::size_t ArgumentParser::Find(std::string_view name) const {
  for (std::size_t at = 0; at < options_.size(); ++at) {
    const Option& option = options_[at];
    if ((!option.shortName.empty() && option.shortName == name) ||
        (!option.longName.empty() && option.longName == name)) {
      return at;
    }
  }
  return kNone;
}

// An option given twice is recorded twice. Unknown names are kept for ErrorText.
bool ArgumentParser::Register(std::string_view name) {
  const std::size_t option = Find(name);
  if (option == kNone) {
    unknown_.emplace_back(name);
    return false;
  }
  given_.push_back(option);
  return true;
}

// Settles the value of an option that Register has seen. The text after the first '=' is the
// value, so "--out=a=b" gives "a=b" and "--out=" an empty value rather than a missing one. Taking
// the next argument moves at onto it, so that Parse does not read it again. An unknown name
// returns true because Register has already recorded it.
bool ArgumentParser::ReadValue(std::string_view name, const std::string& argument, std::size_t& at,
                               const std::vector<std::string>& arguments) {
  const std::size_t option = Find(name);
  if (option == kNone) return true;
  const std::size_t equals = argument.find('=');
  if (!TakesValue(option)) {
    if (equals == std::string::npos) return true;
    error_ = "Unexpected value after '" + argument.substr(0, equals) + "'.";
    return false;
  }
  if (equals != std::string::npos) {
    values_[option].push_back(argument.substr(equals + 1));
    return true;
  }
  // The next argument is the value whatever it looks like, "--" and "-x" included.
  if (++at == arguments.size()) {
    error_ = "Missing value after '" + argument + "'.";
    return false;
  }
  values_[option].push_back(arguments[at]);
  return true;
}

// Walks letters that share one dash. If v is a flag and o takes a value, "-vofile" and "-vo=file"
// both set v and give o the value "file". After a break, or at the end, name is the last letter
// looked at, and ReadValue settles that one.
bool ArgumentParser::ReadShortOptions(const std::string& argument, std::size_t& at,
                                      const std::vector<std::string>& arguments) {
  bool known = true;
  std::string_view name;
  for (std::size_t position = 1; position < argument.size(); position += name.size()) {
    name = std::string_view(argument).substr(position, CharacterLength(argument, position));
    if (!Register(name)) {
      known = false;
      continue;
    }
    const std::size_t option = Find(name);
    const std::size_t next = position + name.size();
    if (TakesValue(option)) {
      if (next == argument.size()) break;  // the value is the next argument
      const std::size_t value = argument[next] == '=' ? next + 1 : next;
      values_[option].push_back(argument.substr(value));
      return known;
    }
    // "-v=x": the letter before "=" is told that it takes no value.
    if (next < argument.size() && argument[next] == '=') break;
  }
  // ReadValue stands first so that it runs even after an unknown letter: it may have to step over
  // the last letter's value, which Parse would otherwise take for an argument.
  return ReadValue(name, argument, at, arguments) && known;
}

bool ArgumentParser::Parse(const std::vector<std::string>& arguments) {
  given_.clear();
  // One slot for each option, so options must be added before this call.
  values_.assign(options_.size(), {});
  positional_.clear();
  unknown_.clear();
  error_.clear();
  bool failed = false;
  bool onlyArguments = false;
  // Starts at 1 because the first entry is the program's name.
  for (std::size_t at = 1; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    // A lone "-" is a plain argument, by custom a name for standard input, and after "--" so is
    // "-x".
    if (onlyArguments || argument == "-" || !argument.starts_with('-')) {
      positional_.push_back(argument);
    } else if (argument == "--") {
      onlyArguments = true;
    } else if (argument.starts_with("--")) {
      // In "--out=a" the '=' is at 5, so the name has 5 - 2 = 3 characters. Without '=', npos - 2
      // is still larger than any text, and substr stops at the end.
      const std::string_view name = std::string_view(argument).substr(2, argument.find('=') - 2);
      if (!Register(name) || !ReadValue(name, argument, at, arguments)) failed = true;
    } else if (!ReadShortOptions(argument, at, arguments)) {
      failed = true;
    }
  }
  return !failed;
}

std::string ArgumentParser::ErrorText() const {
  // A value error hides the unknown names, and a later value error replaces an earlier one.
  if (!error_.empty()) return error_;
  if (unknown_.size() == 1) return "Unknown option '" + unknown_.front() + "'.";
  if (unknown_.empty()) return {};
  std::string text = "Unknown options: ";
  for (std::size_t at = 0; at < unknown_.size(); ++at) {
    if (at > 0) text += ", ";
    text += unknown_[at];
  }
  return text + ".";
}

// An option counts as set once its name was read, even if its value was then missing or refused.
bool ArgumentParser::IsSet(std::string_view name) const {
  const std::size_t option = Find(name);
  return option != kNone && std::find(given_.begin(), given_.end(), option) != given_.end();
}

std::vector<std::string> ArgumentParser::Values(std::string_view name) const {
  const std::size_t option = Find(name);
  // Options added since the last Parse have no slot in values_.
  if (option == kNone || option >= values_.size()) return {};
  return values_[option];
}

// The last value wins: "-o a -o b" gives "b". An option not given and one with an empty value look
// alike here; IsSet tells them apart.
std::string ArgumentParser::Value(std::string_view name) const {
  const std::vector<std::string> values = Values(name);
  return values.empty() ? std::string() : values.back();
}

std::string ArgumentParser::NamesInHelp(const Option& option) const {
  std::string names;
  if (!option.shortName.empty()) names.append("-").append(option.shortName);
  if (!option.shortName.empty() && !option.longName.empty()) names.append(", ");
  if (!option.longName.empty()) names.append("--").append(option.longName);
  if (!option.valueName.empty()) names.append(" <").append(option.valueName).append(">");
  return names;
}

std::string ArgumentParser::HelpText(std::string_view program) const {
  std::string text = "Usage: ";
  text.append(program);
  if (!options_.empty()) text.append(" [options]");
  for (const Positional& argument : positionalHelp_) text.append(" ").append(argument.syntax);
  text.append("\n");
  if (!description_.empty()) text.append(description_).append("\n");
  text.append("\n");
  std::vector<std::string> names;
  std::size_t width = 0;
  for (const Option& option : options_) {
    names.push_back(NamesInHelp(option));
    width = std::max(width, names.back().size());
  }
  // One more than the longest option's names, up to the limit: 24 gives 25. It is never 0, which
  // would keep Wrapped from getting through the names. The arguments below use the same column.
  width = std::min(kMostNameWidth, width + 1);
  if (!options_.empty()) text.append("Options:\n");
  for (std::size_t at = 0; at < options_.size(); ++at) {
    text += Wrapped(names[at], width, options_[at].description);
  }
  if (positionalHelp_.empty()) return text;
  if (!options_.empty()) text.append("\n");
  text.append("Arguments:\n");
  for (const Positional& argument : positionalHelp_) {
    text += Wrapped(argument.name, width, argument.description);
  }
  return text;
}
