#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "CheckFile.h"
#include "Failure.h"
#include "Invocation.h"
#include "decode/DecodedPicture.h"

// "convert": each picture's area in the format the options name, by the road the web
// page takes too (libs/convert). Every picture is read and encoded before the output is
// opened, so a picture that cannot be read leaves the output untouched. The panelcast
// preset makes the empty companion file beside its output, as rgb565 does.
class ConvertCommand {
 public:
  explicit ConvertCommand(ConvertJob job) : job_(std::move(job)) {}

  [[nodiscard]] std::optional<Failure> Run() const;

 private:
  // The whole output with where each picture's part begins.
  struct Converted {
    std::string bytes;
    std::vector<TextPart> parts;
  };
  // Only the region the options need is decoded; the failure in the words of masks for
  // the maskcraft preset, else in rgb565's.
  std::variant<DecodedPicture, Failure> Decode(const std::string& path) const;
  std::variant<Converted, Failure> Convert() const;
  std::variant<Converted, Failure> ConvertHeader() const;
  std::optional<Failure> RefuseOutputOverPicture() const;
  bool MakesCompanion() const;

  ConvertJob job_;
};
