#include "decode/SourceReader.h"

#include <algorithm>

std::size_t SourceReader::Read(std::span<std::uint8_t> out) {
  const std::uint64_t left = file_.Size() > at_ ? file_.Size() - at_ : 0;
  const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), left));
  if (length < out.size()) endedEarly_ = true;
  if (length == 0 || !file_.ReadAt(at_, out.first(length))) {
    endedEarly_ = true;
    return 0;
  }
  at_ += length;
  return length;
}
