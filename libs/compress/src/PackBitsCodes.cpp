#include "RunCodes.h"
#include "SchemeCodes.h"

namespace compress {

void AppendPackBits(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
  ForEachRunCode(bytes, 1, true, [&](const RunCode& code) {
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(code.first);
    if (code.repeats) {
      // 1 - n as a signed byte, 257 - n as an unsigned one.
      out.push_back(static_cast<std::uint8_t>(257 - code.units));
      out.push_back(*first);
    } else {
      out.push_back(static_cast<std::uint8_t>(code.units - 1));
      out.insert(out.end(), first, first + static_cast<std::ptrdiff_t>(code.units));
    }
  });
}

}  // namespace compress
