#include "Declaration.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdint>

#include "masks/RowMaskEncoder.h"
#include "rgb565/Rgb565Format.h"
#include "rgb565/Rgb565Text.h"

namespace {

// The keywords of C99 to C23 and of C++ to C++23, the alternative tokens among them;
// those that begin with "_" and a capital letter are reserved names besides.
const QStringList kKeywords =
    QStringLiteral(
        "alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t "
        "char16_t char32_t class co_await co_return co_yield compl concept const const_cast "
        "consteval constexpr constinit continue decltype default delete do double "
        "dynamic_cast else enum explicit export extern false float for friend goto if inline "
        "int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private "
        "protected public register reinterpret_cast requires restrict return short signed "
        "sizeof static static_assert static_cast struct switch template this thread_local "
        "throw true try typedef typeid typename typeof typeof_unqual union unsigned using "
        "virtual void volatile wchar_t while xor xor_eq")
        .split(u' ');

// The types <stdint.h> declares, and those of <stddef.h> it may bring along.
const QRegularExpression kStandardType(QStringLiteral(
    "^(u?int(8|16|32|64)_t|u?int_(least|fast)(8|16|32|64)_t|u?int(ptr|max)_t|size_t|ptrdiff_t|"
    "wchar_t)$"));

// The macros <stdint.h> defines: each would replace the name before the compiler sees it.
const QRegularExpression kStandardMacro(QStringLiteral(
    "^(U?INT(8|16|32|64|_LEAST(8|16|32|64)|_FAST(8|16|32|64)|PTR|MAX)_(MIN|MAX|WIDTH)|"
    "U?INT(8|16|32|64|MAX)_C|(PTRDIFF|SIG_ATOMIC|SIZE|WCHAR|WINT)_(MIN|MAX|WIDTH))$"));

// Reserved in both languages: "_" and a capital letter first, or "__" anywhere.
const QRegularExpression kReserved(QStringLiteral("^_[A-Z]|__"));

}  // namespace

std::optional<QString> WhyNotDeclarable(const QString& name) {
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (!identifier.match(name).hasMatch()) {
    return "--declare wants a C identifier, not '" + name + "'.";
  }
  const QString cannot = "--declare cannot take '" + name + "': ";
  if (kStandardType.match(name).hasMatch()) return cannot + "it is a standard type name.";
  if (kKeywords.contains(name)) return cannot + "it is a keyword of C or C++.";
  if (kStandardMacro.match(name).hasMatch()) return cannot + "<stdint.h> defines it as a macro.";
  if (kReserved.match(name).hasMatch()) {
    return cannot +
           "C and C++ reserve names that begin with \"_\" and a capital letter or hold \"__\".";
  }
  if (name == QStringLiteral("main")) return cannot + "C++ forbids a variable of that name.";
  return std::nullopt;
}

// The texts are put together by appending only: GCC 12 warns falsely of overlapping
// copies in insert and replace at -O3.

std::string DeclareMasks(const std::string& name, const std::vector<std::string>& lines,
                         const std::string& lineEnd) {
  // The encoder's lines open with "{" and end with "}": the declaration takes the brace
  // into its first line and the semicolon into the last.
  std::string text = "static const ";
  text.append(kMaskType).append(" ").append(name);
  text.append("[").append(std::to_string(kMaskSize)).append("] = ");
  for (std::size_t at = 0; at < lines.size(); ++at) {
    text.append(lines[at]);
    if (at + 1 == lines.size()) text.append(";");
    text.append(lineEnd);
  }
  return text;
}

std::string DeclareRgb565(const std::string& name, const PictureArea& area) {
  std::string text = "static const ";
  text.append(kRgb565Type).append(" ").append(name).append("[");
  text.append(std::to_string(std::int64_t{area.Width()} * area.Height())).append("] = {");
  text.append(kLineEnd).append(Rgb565Text(area, kCommentedSeparator));
  text.append(kLineEnd).append("};").append(kLineEnd);
  return text;
}
