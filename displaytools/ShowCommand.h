#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "ArraySheet.h"
#include "Drawing.h"
#include "Failure.h"
#include "Invocation.h"
#include "common/ColorRef.h"
#include "formats/FormatText.h"

// "show": draws the picture that a text of `masks` or `rgb565` encodes (see ShownText.h)
// into a picture file, enlarged by whole pixels if asked. A text that is neither is
// refused and nothing is written; a row whose drawing contradicts its value gets one
// warning line, and the value is drawn. With a format (--format or --preset), the text
// or bytes of `convert` in that format, each value drawn as the display shows it, every
// array of a header one below another, named; the several arrays of one picture (an
// index format's palette, planes, alpha, a mask) as its one picture (ArraysDrawing.h). An
// output of `font` (font/ReadGlyphSet.h) draws the --text string laid out by its own
// numbers (font/DrawText.h), or without one its glyph sheet. The picture is a PNG, BMP or
// PPM file, as the output's extension says.
class ShowCommand {
 public:
  explicit ShowCommand(ShowJob job) : job_(std::move(job)) {}

  [[nodiscard]] std::optional<Failure> Run() const;

 private:
  // The picture of the two tools' texts, with their warnings written.
  std::variant<Drawing, Failure> ToolText(const std::string& text) const;
  // The picture of a text or the bytes of convert in the job's format: of a header's
  // arrays, each named, one below another (ArraySheet.h).
  std::variant<Drawing, Failure> FormatText(const std::string& text) const;
  // The picture of one array's bytes; what names the array in a message.
  std::variant<Drawing, Failure> ArrayDrawing(const formats::ReadBytes& read,
                                              const std::string& what) const;
  // The arrays one below another, named, within the pixels show draws.
  std::variant<Drawing, Failure> SheetDrawing(std::span<const NamedDrawing> sheet,
                                              const std::string& textName) const;
  // The bytes of --binary --compress SCHEME decoded to the area of --size, or why not.
  std::variant<std::vector<std::uint8_t>, std::string> StoredBytes(
      const std::vector<std::uint8_t>& bytes) const;
  // One frame of a header of convert --frames, the one --frame names.
  std::variant<Drawing, Failure> OneFrame(const std::string& text) const;
  // A string drawn in the font of an output of font: --text, or its glyph sheet.
  std::variant<Drawing, Failure> FontOutput(const std::string& output) const;
  std::optional<Failure> Write(Drawing drawing) const;

  ShowJob job_;
};
