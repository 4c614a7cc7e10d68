#include "c_text/ArrayOpening.h"

#include <array>
#include <string>

namespace {

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The next word (letters, digits, "_") or single sign of line, past its blanks; empty at
// the end.
std::string_view NextToken(std::string_view& line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  std::size_t end = start + 1;
  if (IsWordCharacter(line[start])) {
    while (end < line.size() && IsWordCharacter(line[end])) ++end;
  }
  const std::string_view token = line.substr(start, end - start);
  line.remove_prefix(end);
  return token;
}

bool IsNumber(std::string_view token) {
  return !token.empty() && token.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::optional<ArrayOpening> ReadArrayOpening(std::string_view line) {
  // static const TYPE NAME [ COUNT ] = {
  std::array<std::string_view, 9> tokens;
  for (std::string_view& token : tokens) {
    token = NextToken(line);
    if (token.empty()) return std::nullopt;
  }
  if (!NextToken(line).empty()) return std::nullopt;
  if (tokens[0] != "static" || tokens[1] != "const" || !IsWordCharacter(tokens[2][0]) ||
      !IsWordCharacter(tokens[3][0]) || tokens[4] != "[" || !IsNumber(tokens[5]) ||
      tokens[6] != "]" || tokens[7] != "=" || tokens[8] != "{") {
    return std::nullopt;
  }
  return ArrayOpening{tokens[2], tokens[5]};
}

std::optional<ShownTextError> CheckOpening(const TextLine& line, const ArrayOpening& opening,
                                           std::string_view type, std::size_t count,
                                           std::string_view what) {
  std::string wanted(type);
  wanted.append(" NAME[").append(std::to_string(count)).append("]");
  if (opening.type != type || opening.count != std::to_string(count)) {
    std::string text(what);
    return At(line, text.append(" is declared as ").append(wanted));
  }
  return std::nullopt;
}

bool IsOpening(std::string_view line, std::string_view type) {
  const auto opening = ReadArrayOpening(line);
  return opening && opening->type == type;
}
