#pragma once

#include <optional>
#include <string>

#include "Failure.h"
#include "Invocation.h"

// "masks": the row masks of every picture. All pictures are read and encoded before
// the output is opened, so a picture that cannot be read leaves the output untouched.
class MasksCommand {
 public:
  explicit MasksCommand(MasksJob job) : job_(std::move(job)) {}

  [[nodiscard]] std::optional<Failure> Run() const;

 private:
  // The whole text, or the failure of the first picture that cannot be read.
  std::variant<std::string, Failure> Compose() const;

  MasksJob job_;
};
