#pragma once

#include <cstdint>

// A pixel colour taken apart into its three bytes.
struct RgbTriple {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
};
