#pragma once

#include <cstdint>

// Shifts of a signed 32-bit value that are defined for every pair of arguments:
// a count from 0 to 31 shifts, any other count (negative, or 32 and above) gives 0.

// The low 32 bits of Value * 2^ShiftCount, read as a signed number.
std::int32_t ShiftLeft(std::int32_t Value, std::int32_t ShiftCount);

// Value / 2^Shift rounded toward minus infinity: copies of the sign bit come in at
// the top, so -7 shifted by 1 gives -4.
std::int32_t ShiftRight(std::int32_t Value, std::int32_t Shift);
