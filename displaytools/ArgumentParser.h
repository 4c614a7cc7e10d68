#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reads a command line the way Qt's QCommandLineParser reads it with its default modes,
// which is how users and build scripts have come to call the program: options anywhere
// among the other arguments, "--" ends them, "-" alone is an argument; a long option as
// --name, --name=value or --name value; one letter as -o value, -ovalue or -o=value, and
// letters without values run together (-hv). Its error texts and its help's layout are
// Qt's too. The arguments are UTF-8, the first of them the program, which is skipped.
class ArgumentParser {
 public:
  // Every text is a literal that lives as long as the program.
  struct Option {
    std::string_view shortName = {};  // one letter, given as -x; empty for none
    std::string_view longName = {};   // given as --name; empty for none
    std::string_view description = {};
    std::string_view valueName = {};  // empty: the option takes no value
  };

  void SetDescription(std::string_view description) { description_ = description; }
  void AddOption(const Option& option) { options_.push_back(option); }
  void AddOptions(const std::vector<Option>& options);
  // An argument that is no option, for the help only: name and description under
  // "Arguments:", syntax (or the name) on the usage line.
  void AddPositionalArgument(std::string_view name, std::string_view description,
                             std::string_view syntax = {});

  // False when an option is unknown, lacks its value or has one it does not take;
  // the whole command line is read either way.
  bool Parse(const std::vector<std::string>& arguments);
  std::string ErrorText() const;

  // By either of an option's names.
  bool IsSet(std::string_view name) const;
  std::vector<std::string> Values(std::string_view name) const;
  // The last value given, or empty.
  std::string Value(std::string_view name) const;
  const std::vector<std::string>& PositionalArguments() const { return positional_; }

  // The usage line naming program, the description, the options and the arguments,
  // each description wrapped beside its names within 79 columns.
  std::string HelpText(std::string_view program) const;

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  struct Positional {
    std::string_view name;
    std::string_view description;
    std::string_view syntax;
  };

  std::size_t Find(std::string_view name) const;
  bool TakesValue(std::size_t option) const { return !options_[option].valueName.empty(); }
  // Notes the option as given; false, and notes the name as unknown, when there is none.
  bool Register(std::string_view name);
  // The value of name, given in argument after "=" or as the next argument (at moves on).
  bool ReadValue(std::string_view name, const std::string& argument, std::size_t& at,
                 const std::vector<std::string>& arguments);
  // "-abc": a, b and c, up to the first that takes a value, which takes the rest.
  bool ReadShortOptions(const std::string& argument, std::size_t& at,
                        const std::vector<std::string>& arguments);
  std::string NamesInHelp(const Option& option) const;

  std::string_view description_;
  std::vector<Option> options_;
  std::vector<Positional> positionalHelp_;

  std::vector<std::size_t> given_;                // the options found, in order
  std::vector<std::vector<std::string>> values_;  // by option
  std::vector<std::string> positional_;
  std::vector<std::string> unknown_;
  std::string error_;
};
