#include "Declaration.h"

#include <QRegularExpression>
#include <QStringList>

#include "rgb565/Display.h"

namespace {

// C99's keywords, which no declaration may take as its name.
const QStringList kKeywords = {
    "auto",     "break",  "case",   "char",     "const",     "continue", "default",  "do",
    "double",   "else",   "enum",   "extern",   "float",     "for",      "goto",     "if",
    "inline",   "int",    "long",   "register", "restrict",  "return",   "short",    "signed",
    "sizeof",   "static", "struct", "switch",   "typedef",   "union",    "unsigned", "void",
    "volatile", "while",  "_Bool",  "_Complex", "_Imaginary"};

const std::string kSeparator = " Trennzeichen ";
const std::string kCommentedSeparator = " /* Trennzeichen */ ";

}  // namespace

bool IsCIdentifier(const QString& name) {
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return identifier.match(name).hasMatch() && !kKeywords.contains(name);
}

// The texts are put together by appending only: GCC 12 warns falsely of overlapping
// copies in insert and replace at -O3.

std::string DeclareMasks(const std::string& name, const std::string& lines) {
  // The lines open with "{" and end with "}" and a line end: the declaration takes the
  // brace into its first line and the semicolon into the last.
  const auto brace = lines.rfind('}');
  const auto end = brace == std::string::npos ? lines.size() : brace + 1;
  std::string text = "static const uint32_t ";
  text.append(name).append("[32] = ");
  text.append(lines, 0, end).append(";").append(lines, end, std::string::npos);
  return text;
}

std::string DeclareRgb565(const std::string& name, const std::string& stream) {
  std::string text = "static const uint16_t ";
  text.append(name).append("[").append(std::to_string(kDisplayWidth * kDisplayHeight));
  text.append("] = {\r");
  const auto at = stream.find(kSeparator);
  if (at == std::string::npos) {
    text.append(stream);
  } else {
    text.append(stream, 0, at).append(kCommentedSeparator);
    text.append(stream, at + kSeparator.size(), std::string::npos);
  }
  text.append("\r};\r");
  return text;
}
