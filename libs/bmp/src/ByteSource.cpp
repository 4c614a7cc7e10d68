/*
 * Copies a range of bytes held in memory, or refuses it whole.
 */
#include "bmp/ByteSource.h"

#include <algorithm>
#include <cstddef>

namespace bmp {

bool SpanSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  // Compared by subtraction, as offset plus length could wrap.
  if (offset > Size() || out.size() > Size() - offset) return false;
  const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
  std::copy(begin, begin + static_cast<std::ptrdiff_t>(out.size()), out.begin());
  return true;
}

}  // namespace bmp
