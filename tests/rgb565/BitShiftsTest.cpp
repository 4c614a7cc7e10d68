/*
 * Checks ShiftLeft and ShiftRight on signed 32-bit values in two ways: against tables of worked
 * edge cases, and against two model functions that compute in 64 bits, over fixed and random
 * values.
 */
#include "rgb565/BitShifts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct ShiftCase {
  std::int32_t value;
  std::int32_t count;
  std::int32_t expected;
};

// The plain rule on 64 bits, where nothing can overflow: counts 0 to 31 shift,
// every other count gives 0.
std::int32_t ModelShiftLeft(std::int32_t value, std::int32_t count) {
  if (count < 0 || count > 31) return 0;
  // The cast to 32 unsigned bits keeps the sign from filling the upper half. For -1 and 4 the
  // product is 0xFFFFFFFF0, whose low 32 bits are -16.
  const std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(value)} << count;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(product));  // the low 32 bits
}

std::int32_t ModelShiftRight(std::int32_t value, std::int32_t count) {
  if (count < 0 || count > 31) return 0;
  // 1 << 31 does not fit in a signed 32-bit number, so the divisor has 64 bits.
  const std::int64_t divisor = std::int64_t{1} << count;
  std::int64_t quotient = value / divisor;
  // Division truncates toward zero: -7 / 2 is -3 with remainder -1, so the quotient goes down to
  // -4.
  if (value % divisor != 0 && value < 0) --quotient;  // toward minus infinity
  return static_cast<std::int32_t>(quotient);
}

TEST(ShiftLeft, EdgeCases) {
  const ShiftCase cases[] = {
      {12345, 0, 12345},   {-12345, 0, -12345},
      {1, 31, kMin},       {2, 31, 0},
      {3, 31, kMin},       {0x40000000, 1, kMin},
      {kMax, 1, -2},       {-1, 4, -16},
      {kMin, 1, 0},        {0x00010000, 15, kMin},
      {0x00010000, 16, 0}, {31, 3, 248},
      {63, 5, 2016},       {1, 32, 0},
      {-1, 32, 0},         {kMax, 1000, 0},
      {1, kMax, 0},        {1, -1, 0},
      {-1, -31, 0},        {kMin, kMin, 0},
  };
  for (const ShiftCase& c : cases) {
    EXPECT_EQ(ShiftLeft(c.value, c.count), c.expected) << c.value << " << " << c.count;
  }
}

TEST(ShiftRight, EdgeCases) {
  std::vector<ShiftCase> cases = {
      {-7, 1, -4},   {-9, 3, -2}, {kMin, 1, -1073741824}, {kMin, 31, -1}, {kMax, 30, 1},
      {kMax, 31, 0}, {63, 3, 7},  {12345, 0, 12345},      {-1, 32, 0},    {kMin, 32, 0},
      {kMax, 32, 0}, {-1, -1, 0}, {-5, kMin, 0},          {5, kMax, 0},   {kMin, kMin, 0},
  };
  // All bits of -1 are set, so copying the sign in from the left gives -1 at each valid count.
  for (std::int32_t count = 0; count <= 31; ++count) {
    cases.push_back({-1, count, -1});
  }
  for (const ShiftCase& c : cases) {
    EXPECT_EQ(ShiftRight(c.value, c.count), c.expected) << c.value << " >> " << c.count;
  }
}

TEST(BitShifts, AgreeWithThe64BitRuleForEveryCountNear0To31) {
  // A fixed seed makes a failure repeatable.
  std::mt19937 random(20240517);
  std::uniform_int_distribution<std::int32_t> anyValue(kMin, kMax);
  std::vector<std::int32_t> values = {0, 1, -1, 2, -2, kMin, kMax, kMin + 1, kMax - 1};
  for (int i = 0; i < 2000; ++i) {
    values.push_back(anyValue(random));
  }
  for (const std::int32_t value : values) {
    // Counts -2, -1 and 32 to 40 lie outside the valid range and must give 0.
    for (std::int32_t count = -2; count <= 40; ++count) {
      ASSERT_EQ(ShiftLeft(value, count), ModelShiftLeft(value, count)) << value << " << " << count;
      ASSERT_EQ(ShiftRight(value, count), ModelShiftRight(value, count))
          << value << " >> " << count;
    }
  }
}

}  // namespace
