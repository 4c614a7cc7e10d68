#pragma once

#include <optional>

#include "Failure.h"
#include "Invocation.h"

// "rgb565": what panelcast's "Create" writes after "LoadBMP" of the picture, by the
// same loader, area and writer as the window; only the background is the job's.
class Rgb565Command {
 public:
  explicit Rgb565Command(Rgb565Job job) : job_(std::move(job)) {}

  [[nodiscard]] std::optional<Failure> Run() const;

 private:
  // The output, or the companion that would be made beside it, is the picture itself.
  std::optional<Failure> RefuseOutputOverPicture() const;

  Rgb565Job job_;
};
