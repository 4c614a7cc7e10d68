/*
 * Checks whether a name can stand in a generated C or C++ declaration, and makes such names for
 * the arrays of a header. WhyNotDeclarable runs the small tests above it in turn and words the
 * first that hits as a usage error. HeaderNames takes a base name for each file from HeaderName,
 * which itself consults WhyNotDeclarable, and numbers it until it clashes with nothing taken. No
 * state outlives a call: the taken names are a local list that grows file by file, so the order of
 * the files decides which of two equal names gets the number.
 */
#include "formats/DeclaredName.h"

#include <algorithm>
#include <regex>

#include "common/Quoted.h"
#include "formats/FormatText.h"

namespace formats {
namespace {

// The keywords of C99 to C23 and of C++ to C++23, the alternative tokens among them;
// those that begin with "_" and a capital letter are reserved names besides.
constexpr std::string_view kKeywords =
    "alignas alignof and and_eq asm auto bitand bitor bool break case catch char "
    "char8_t char16_t char32_t class co_await co_return co_yield compl concept "
    "const const_cast consteval constexpr constinit continue decltype default "
    "delete do double dynamic_cast else enum explicit export extern false float "
    "for friend goto if inline int long mutable namespace new noexcept not not_eq "
    "nullptr operator or or_eq private protected public register reinterpret_cast "
    "requires restrict return short signed sizeof static static_assert static_cast "
    "struct switch template this thread_local throw true try typedef typeid "
    "typename typeof typeof_unqual union unsigned using virtual void volatile "
    "wchar_t while xor xor_eq";

// Compares whole words, so "in" does not match "int". The list relies on single spaces between
// words, also where one string literal joins the next: without the space there, two keywords would
// merge and neither be found.
bool IsKeyword(std::string_view name) {
  for (std::size_t at = 0; at < kKeywords.size();) {
    std::size_t end = kKeywords.find(' ', at);
    if (end == std::string_view::npos) end = kKeywords.size();
    if (kKeywords.substr(at, end - at) == name) return true;
    at = end + 1;
  }
  return false;
}

// The empty test comes first because front() of an empty view is undefined. The plain ranges keep
// the answer the same in every locale.
bool IsIdentifier(std::string_view name) {
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  return !name.empty() && letter(name.front()) &&
         std::all_of(name.begin(), name.end(),
                     [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

// The search would accept a hit anywhere in the name, so the patterns bring their own "^" and "$":
// "size_t" matches, "my_size_t" does not.
bool Matches(std::string_view name, const char* pattern) {
  return std::regex_search(name.begin(), name.end(), std::regex(pattern));
}

// The types <stdint.h> declares, and those of <stddef.h> it may bring along.
bool IsStandardType(std::string_view name) {
  return Matches(name,
                 "^(u?int(8|16|32|64)_t|u?int_(least|fast)(8|16|32|64)_t|u?int(ptr|max)_t|size_t|"
                 "ptrdiff_t|wchar_t)$");
}

// The macros <stdint.h> defines: each would replace the name before the compiler sees it.
bool IsStandardMacro(std::string_view name) {
  return Matches(name,
                 "^(U?INT(8|16|32|64|_LEAST(8|16|32|64)|_FAST(8|16|32|64)|PTR|MAX)_(MIN|MAX|WIDTH)|"
                 "U?INT(8|16|32|64|MAX)_C|(PTRDIFF|SIG_ATOMIC|SIZE|WCHAR|WINT)_(MIN|MAX|WIDTH))$");
}

// Reserved in both languages: "__" anywhere, and at file scope, where a declaration
// stands, any name that begins with "_".
bool IsReserved(std::string_view name) {
  return name.starts_with('_') || name.find("__") != std::string_view::npos;
}

}  // namespace

// The order matters: the later tests can count on a non-empty ASCII name, and "wchar_t", which is
// in the type pattern and in the keyword list, is reported as a type.
std::optional<std::string> WhyNotDeclarable(std::string_view option, std::string_view name) {
  std::string text(option);
  if (!IsIdentifier(name)) return text.append(" wants a C identifier, not ").append(Quoted(name));
  text.append(" cannot take ").append(Quoted(name)).append(": ");
  if (IsStandardType(name)) return text.append("it is a standard type name");
  if (IsKeyword(name)) return text.append("it is a keyword of C or C++");
  if (IsStandardMacro(name)) return text.append("<stdint.h> defines it as a macro");
  if (IsReserved(name)) {
    return text.append("C and C++ reserve names that begin with \"_\" or hold \"__\"");
  }
  if (name == "main") return text.append("C++ forbids a variable of that name");
  return std::nullopt;
}

std::vector<std::string> HeaderNames(std::string_view header,
                                     std::span<const std::string> fileNames,
                                     const MoreNames& more) {
  const std::string name(header);
  std::string guard = name + "_H";
  std::transform(guard.begin(), guard.end(), guard.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  // The empty suffix stands for the array's bare name, so the loops below compare it like the
  // longer ones.
  std::vector<std::string_view> suffixes{"", "_WIDTH", "_HEIGHT"};
  suffixes.insert(suffixes.end(), more.suffixes.begin(), more.suffixes.end());
  std::vector<std::string> taken{name, name + "_COUNT", name + "_entry", guard};
  // Two names clash where any name made of one is a name made of the other.
  const auto clash = [&](const std::string& candidate, const std::string& other) {
    // With "logo" taken, the candidate "logo_WIDTH" clashes: with no suffix it equals "logo" with
    // "_WIDTH".
    for (const std::string_view mine : suffixes) {
      for (const std::string_view theirs : suffixes) {
        if (candidate + std::string(mine) == other + std::string(theirs)) return true;
      }
    }
    return false;
  };
  const auto free = [&](const std::string& candidate) {
    // The caller's taken names are compared as they are, without suffixes of their own, against
    // each name the candidate would make.
    for (const std::string_view suffix : suffixes) {
      const std::string made = candidate + std::string(suffix);
      if (std::find(more.taken.begin(), more.taken.end(), made) != more.taken.end()) return false;
    }
    return std::none_of(taken.begin(), taken.end(),
                        [&](const std::string& t) { return clash(candidate, t); });
  };
  std::vector<std::string> names;
  for (const std::string& fileName : fileNames) {
    const std::string base = HeaderName(fileName);
    std::string unique = base;
    // "a/logo.png" and "b/logo.png" become "logo" and "logo_2"; a later "logo_2.png" finds its
    // base taken and becomes "logo_2_2".
    for (int number = 2; !free(unique); ++number) unique = base + "_" + std::to_string(number);
    taken.push_back(unique);
    names.push_back(unique);
  }
  return names;
}

}  // namespace formats
