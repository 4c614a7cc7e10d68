#include "SourceReader.h"

#include <algorithm>

#include "LittleEndian.h"

namespace bmp {

std::uint64_t SourceReader::Remaining() const {
  const std::uint64_t size = source_.Size();
  return position_ < size ? size - position_ : 0;
}

std::optional<std::span<const std::uint8_t>> SourceReader::ReadBytes(std::size_t count) {
  // Bytes the piece holds are in the source: only others need asking for.
  const bool held = position_ >= pieceStart_ && position_ - pieceStart_ + count <= piece_.size();
  if (!held && (count > Remaining() || !Fetch(count))) return std::nullopt;
  const auto taken = std::span<const std::uint8_t>(piece_).subspan(
      static_cast<std::size_t>(position_ - pieceStart_), count);
  position_ += count;
  return taken;
}

// Replaces the piece with the source's bytes from the position on: a whole
// piece where the source has one, else what is left of it.
bool SourceReader::Fetch(std::size_t count) {
  const auto length =
      static_cast<std::size_t>(std::min<std::uint64_t>(std::max(count, kPieceBytes), Remaining()));
  piece_.resize(length);
  pieceStart_ = position_;
  if (source_.ReadAt(pieceStart_, piece_)) return true;
  piece_.clear();
  return false;
}

std::optional<std::uint8_t> SourceReader::ReadU8() {
  const auto taken = ReadBytes(1);
  if (!taken) return std::nullopt;
  return (*taken)[0];
}

std::optional<std::uint32_t> SourceReader::ReadU32() {
  const auto taken = ReadBytes(4);
  if (!taken) return std::nullopt;
  return LoadLittleEndian(*taken);
}

}  // namespace bmp
