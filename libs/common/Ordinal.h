#pragma once

#include <cstdint>
#include <string>

// A count as an English ordinal, as messages name a place: 1st, 2nd, 3rd, 4th, 11th,
// 12th, 13th, 21st, 43rd, 111th, ...
inline std::string Ordinal(std::uint64_t number) {
  const char* suffix = "th";
  const std::uint64_t lastTwo = number % 100;
  if (lastTwo < 11 || lastTwo > 13) {
    switch (number % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return std::to_string(number) + suffix;
}
