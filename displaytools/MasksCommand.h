#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "CheckFile.h"
#include "Failure.h"
#include "Invocation.h"

// "masks": the row masks of every picture. All pictures are read and encoded before
// the output is opened, so a picture that cannot be read leaves the output untouched.
class MasksCommand {
 public:
  explicit MasksCommand(MasksJob job) : job_(std::move(job)) {}

  [[nodiscard]] std::optional<Failure> Run() const;

 private:
  // The whole text with where each picture's block begins, or the failure of the first
  // picture that cannot be read.
  struct Text {
    std::string text;
    std::vector<TextPart> parts;
  };
  std::variant<Text, Failure> Compose() const;
  // The output is one of the pictures itself.
  std::optional<Failure> RefuseOutputOverPicture() const;

  MasksJob job_;
};
