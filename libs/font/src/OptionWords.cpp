#include "OptionWords.h"

#include "formats/DeclaredName.h"

namespace font {

// Appended piece by piece: GCC 12 at -O3 warns falsely of overlapping copies in one long
// + chain.
std::string Wants(std::string_view option, std::string_view what, std::string_view value) {
  std::string text(option);
  text.append(" wants ").append(what).append(", not '").append(value).append("'");
  return text;
}

std::optional<std::string> WhyNotEncodable(const formats::Encoding& encoding) {
  const formats::PixelFormatFacts& facts = formats::FactsOf(encoding.format);
  if (formats::LayoutHolds(encoding.layout, facts)) return std::nullopt;
  return std::string("the layout pages takes formats under 8 bits a pixel, not ")
      .append(facts.name);
}

std::optional<std::string> ReadDeclaredName(std::string_view option, std::string_view name,
                                            std::string& field) {
  if (auto why = formats::WhyNotDeclarable(option, name)) return why;
  field = name;
  return std::nullopt;
}

std::optional<std::string> ForEachOption(
    std::span<const std::string> arguments, std::span<const std::string_view> withValue,
    std::span<const std::string_view> withoutValue,
    const std::function<std::optional<std::string>(const std::string&, std::string_view)>& apply) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    std::string_view value;
    if (Holds(withValue, name)) {
      if (i + 1 == arguments.size()) return name + " wants a value";
      value = arguments[++i];
    } else if (!Holds(withoutValue, name)) {
      std::string text = "unknown option '";
      return text.append(name).append("'");
    }
    if (auto fault = apply(name, value)) return fault;
  }
  return std::nullopt;
}

}  // namespace font
