#include "ByteSourceDevice.h"

#include <algorithm>
#include <cstdint>
#include <span>

ByteSourceDevice::ByteSourceDevice(bmp::ByteSource& source) : source_(source) {
  open(QIODevice::ReadOnly);
}

qint64 ByteSourceDevice::size() const { return static_cast<qint64>(source_.Size()); }

qint64 ByteSourceDevice::readData(char* data, qint64 maxSize) {
  const qint64 left = size() - pos();
  const qint64 count = std::min(maxSize, std::max<qint64>(left, 0));
  if (count == 0) return 0;
  const std::span<std::uint8_t> out(reinterpret_cast<std::uint8_t*>(data),
                                    static_cast<std::size_t>(count));
  return source_.ReadAt(static_cast<std::uint64_t>(pos()), out) ? count : -1;
}
