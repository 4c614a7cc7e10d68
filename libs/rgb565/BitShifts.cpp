#include "rgb565/BitShifts.h"

namespace {

constexpr bool IsShiftableCount(std::int32_t count) { return count >= 0 && count <= 31; }

}  // namespace

std::int32_t ShiftLeft(std::int32_t Value, std::int32_t ShiftCount) {
  if (!IsShiftableCount(ShiftCount)) {
    return 0;
  }
  // Unsigned arithmetic drops the bits pushed past bit 31 without overflowing; the
  // conversion back to signed is modular since C++20.
  const std::uint32_t bits = static_cast<std::uint32_t>(Value) << ShiftCount;
  return static_cast<std::int32_t>(bits);
}

std::int32_t ShiftRight(std::int32_t Value, std::int32_t Shift) {
  if (!IsShiftableCount(Shift)) {
    return 0;
  }
  // A right shift of a negative number is arithmetic since C++20, i.e. it rounds
  // toward minus infinity, and it cannot overflow.
  return Value >> Shift;
}
