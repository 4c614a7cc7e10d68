#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace compress {

// The codes of a run-length scheme whose code writes at most 128 units: a unit repeated,
// or units as they are.
struct RunCode {
  bool repeats = false;
  std::size_t first = 0;  // the code's first unit, counted in units from the start
  std::size_t units = 0;  // 1 to 128
};

// The codes for bytes of units of unit bytes: every repeat of two or more units a
// repeating code, and everything else literal, in codes of at most 128 units. With
// mergeTwo (for units of a byte, where a repeat of two is as long as two literal bytes) a
// repeat of two that follows a literal code with room for it joins that code instead,
// which is never longer and may spare the code byte of a literal code after it. That is
// TIFF 6.0's advice for PackBits (a repeat of two between literals merged into them),
// taken as far as it goes: whatever follows, the merged code is no longer. So the codes
// never take more than all-literal codes would: a code byte for every 128 units begun.
// Each code is handed to put in order once it is complete, so that no list of the codes,
// nor of the repeats, is held beside the bytes: an array of 64 MB compresses in the memory
// of its codes alone.
void ForEachRunCode(std::span<const std::uint8_t> bytes, std::size_t unit, bool mergeTwo,
                    const std::function<void(const RunCode&)>& put);

}  // namespace compress
