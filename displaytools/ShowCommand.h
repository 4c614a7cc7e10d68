#pragma once

#include <optional>

#include "Failure.h"
#include "Invocation.h"

// "show": draws the picture that a text of `masks` or `rgb565` encodes (see ShownText.h)
// into a picture file, enlarged by whole pixels if asked. A text that is neither is
// refused and nothing is written; a row whose drawing contradicts its value gets one
// warning line, and the value is drawn.
class ShowCommand {
 public:
  explicit ShowCommand(ShowJob job) : job_(std::move(job)) {}

  [[nodiscard]] std::optional<Failure> Run() const;

 private:
  ShowJob job_;
};
