#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "bmp/ByteSource.h"

// A file's bytes from the start on, as the libraries' read callbacks take them: each
// call reads as much as it can and says how much, so a file that ends early is told apart
// from one that cannot be read.
class SourceReader {
 public:
  explicit SourceReader(bmp::ByteSource& file) : file_(file) {}

  // Fills out from where the last read ended, as far as the file goes; the count read.
  std::size_t Read(std::span<std::uint8_t> out);
  // Whether a read came to the end of the file before it had all it asked for.
  bool EndedEarly() const { return endedEarly_; }

 private:
  bmp::ByteSource& file_;
  std::uint64_t at_ = 0;
  bool endedEarly_ = false;
};
