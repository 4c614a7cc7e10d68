#include "RunCodes.h"
#include "SchemeCodes.h"

namespace compress {

void AppendRle(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes,
               std::size_t unit) {
  // A repeat of two pays against two literal units only where a unit is wider than a byte.
  ForEachRunCode(bytes, unit, unit == 1, [&](const RunCode& code) {
    const auto count = static_cast<std::uint8_t>(code.units - 1);
    out.push_back(code.repeats ? static_cast<std::uint8_t>(0x80 | count) : count);
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(code.first * unit);
    const std::size_t held = code.repeats ? unit : code.units * unit;
    out.insert(out.end(), first, first + static_cast<std::ptrdiff_t>(held));
  });
}

}  // namespace compress
