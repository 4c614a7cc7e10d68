/*
 * Writes a picture area as RGB565 text, to a path or to a stream the caller has open. Both
 * overloads share WritePixels, which formats one value per pixel and returns at the first failed
 * write. The path overload checks the path, opens a staged file, creates the companion if asked,
 * and commits only after every pixel is written.
 */
#include "WriteRgb565Stream.h"

#include <cstdint>
#include <string_view>

#include "Quoted.h"
#include "Rgb565.h"
#include "StagedTextFile.h"
#include "TextFile.h"

namespace {

constexpr int kValuesPerLine = 15;
// The first half of the 132 x 176 display's pixels: the left 66 columns.
constexpr std::int64_t kSeparatorAfter = 11616;
constexpr std::string_view kSeparator = " Trennzeichen ";

std::optional<RunTimeError> CheckOutputPath(const std::string& outputPath) {
  // The C library would read an embedded NUL as the end of a shorter path.
  if (outputPath.empty() || outputPath.find('\0') != std::string::npos) {
    return MakeRunTimeError(RunTimeErrorNumber::kBadFileNameOrNumber,
                            "cannot create the output file " + Quoted(outputPath));
  }
  return std::nullopt;
}

// Create opens with "wb", so a companion that already exists is emptied.
std::optional<RunTimeError> CreateEmptyCompanion(const std::string& companionPath) {
  TextFile companion("the companion file " + Quoted(companionPath));
  if (auto error = companion.Create(companionPath)) {
    return error;
  }
  return companion.Close();
}

// Output is a TextFile or a StagedTextFile: the call per value stays inline.
template <typename Output>
std::optional<RunTimeError> WritePixels(const PictureArea& area, Output& output) {
  const int W = area.Width();
  const int H = area.Height();
  // Counts from 1, so the 15th value meets kValuesPerLine; the reset to 0 and the increment below
  // bring it back to 1 for the next line.
  int LineCount = 1;
  std::int64_t PixelCount = 0;
  // One char more than a value needs, for the line end.
  char text[kRgb565TextLength + 1];
  // Columns are the outer loop: the pixels go out top to bottom, then left to right.
  for (int X = 0; X < W; ++X) {
    for (int Y = 0; Y < H; ++Y) {
      const COLORREF PixelColor = area.ColorAt(X, Y);
      FormatRgb565(PackRgb565(PixelColor), text);
      std::size_t length = kRgb565TextLength;
      if (LineCount == kValuesPerLine) {
        text[length++] = '\r';
        LineCount = 0;
      }
      if (auto error = output.Write(std::string_view(text, length))) {
        return error;
      }
      ++LineCount;
      ++PixelCount;
      // The separator does not touch LineCount, so it can fall inside a line: 11616 is 774 full
      // lines and 6 values. An area with fewer pixels never gets it.
      if (PixelCount == kSeparatorAfter) {
        if (auto error = output.Write(kSeparator)) {
          return error;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<RunTimeError> WriteRgb565Stream(const std::string& outputPath,
                                              const PictureArea& area, Companion companion) {
  if (auto error = CheckOutputPath(outputPath)) {
    return error;
  }
  StagedTextFile output("the output file " + Quoted(outputPath));
  if (auto error = output.Open(outputPath)) {
    return error;
  }
  if (companion == Companion::kCreate) {
    if (auto error = CreateEmptyCompanion(outputPath + "_2")) {
      return error;
    }
  }
  if (auto error = WritePixels(area, output)) {
    return error;
  }
  return output.Commit();
}

std::optional<RunTimeError> WriteRgb565Stream(std::FILE* stream, const std::string& description,
                                              const PictureArea& area) {
  TextFile output(description);
  // An attached stream is not owned: TextFile never closes it, so that stays with the caller.
  output.Attach(stream);
  if (auto error = WritePixels(area, output)) {
    return error;
  }
  // Sends out what is still buffered; the destructor alone would drop it.
  return output.Close();
}
