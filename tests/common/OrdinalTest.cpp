#include "common/Ordinal.h"

#include <gtest/gtest.h>

namespace {

TEST(Ordinal, TakesTheSuffixOfItsLastTwoDigits) {
  struct Case {
    std::uint64_t number;
    const char* ordinal;
  };
  const Case cases[] = {
      {0, "0th"},         {1, "1st"},         {2, "2nd"},         {3, "3rd"},     {4, "4th"},
      {10, "10th"},       {11, "11th"},       {12, "12th"},       {13, "13th"},   {14, "14th"},
      {21, "21st"},       {22, "22nd"},       {23, "23rd"},       {43, "43rd"},   {100, "100th"},
      {101, "101st"},     {111, "111th"},     {112, "112th"},     {113, "113th"}, {1002, "1002nd"},
      {11616, "11616th"}, {23231, "23231st"}, {23232, "23232nd"},
  };
  for (const Case& c : cases) EXPECT_EQ(Ordinal(c.number), c.ordinal) << c.number;
}

}  // namespace
