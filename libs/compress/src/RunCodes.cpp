#include "RunCodes.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace compress {

namespace {

constexpr std::size_t kMostUnits = 128;

// Makes the codes, the last one held while it may still grow.
class CodeMaker {
 public:
  explicit CodeMaker(const std::function<void(const RunCode&)>& put) : put_(put) {}

  // Units [first, first + units) as literal codes, joined to a literal code before them
  // while it has room.
  void Literal(std::size_t first, std::size_t units) {
    while (units > 0) {
      if (!held_ || held_->repeats || held_->units == kMostUnits) Start({false, first, 0});
      const std::size_t taken = std::min(units, kMostUnits - held_->units);
      held_->units += taken;
      first += taken;
      units -= taken;
    }
  }

  // A repeat longer than a code holds takes several codes; a last single unit goes
  // literal.
  void Repeat(std::size_t first, std::size_t units) {
    while (units >= 2) {
      const std::size_t taken = std::min(units, kMostUnits);
      Start({true, first, taken});
      first += taken;
      units -= taken;
    }
    if (units == 1) Literal(first, 1);
  }

  bool RoomAfterLiteral() const {
    return held_ && !held_->repeats && held_->units + 2 <= kMostUnits;
  }

  void Finish() {
    if (held_) put_(*held_);
    held_.reset();
  }

 private:
  void Start(const RunCode& code) {
    if (held_) put_(*held_);
    held_ = code;
  }

  const std::function<void(const RunCode&)>& put_;
  std::optional<RunCode> held_;
};

}  // namespace

void ForEachRunCode(std::span<const std::uint8_t> bytes, std::size_t unit, bool mergeTwo,
                    const std::function<void(const RunCode&)>& put) {
  const std::size_t count = bytes.size() / unit;
  const auto same = [&](std::size_t a, std::size_t b) {
    return std::memcmp(bytes.data() + a * unit, bytes.data() + b * unit, unit) == 0;
  };
  CodeMaker codes(put);
  // Each stretch of one unit repeated, as long as it goes.
  for (std::size_t first = 0; first < count;) {
    std::size_t end = first + 1;
    while (end < count && same(first, end)) ++end;
    const std::size_t units = end - first;
    const bool merged = units == 2 && mergeTwo && codes.RoomAfterLiteral();
    if (units == 1 || merged) {
      codes.Literal(first, units);
    } else {
      codes.Repeat(first, units);
    }
    first = end;
  }
  codes.Finish();
}

}  // namespace compress
