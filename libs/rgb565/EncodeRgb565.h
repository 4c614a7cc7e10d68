#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/PixelSource.h"
#include "rgb565/Display.h"
#include "rgb565/Rgb565.h"
#include "rgb565/Rgb565Format.h"
#include "safe_output/OutputError.h"

// A sink that keeps the text in a string; writing to it cannot fail.
struct StringSink {
  std::string text;
  std::optional<OutputError> Write(std::string_view part) {
    text += part;
    return std::nullopt;
  }
};

// The encoder: every pixel of area, column after column, as "0xHHHH,", kValuesPerLine
// values to a line, separator after the kSeparatorAfter-th value, into sink, whose
// Write(std::string_view) gives std::optional<OutputError>: a StringSink, a TextFile
// or a StagedTextFile. The first failure of the sink ends it.
template <typename Sink>
std::optional<OutputError> EncodeRgb565(const PictureArea& area, Sink& sink,
                                        std::string_view separator = kSeparator) {
  const int W = area.Width();
  const int H = area.Height();
  int LineCount = 1;
  std::int64_t PixelCount = 0;
  char text[kRgb565TextLength + 1];
  for (int X = 0; X < W; ++X) {
    for (int Y = 0; Y < H; ++Y) {
      const COLORREF PixelColor = area.ColorAt(X, Y);
      FormatRgb565(PackRgb565(PixelColor), text);
      std::size_t length = kRgb565TextLength;
      if (LineCount == kValuesPerLine) {
        text[length++] = kLineEnd.front();
        LineCount = 0;
      }
      if (auto error = sink.Write(std::string_view(text, length))) return error;
      ++LineCount;
      ++PixelCount;
      if (PixelCount == kSeparatorAfter) {
        if (auto error = sink.Write(separator)) return error;
      }
    }
  }
  return std::nullopt;
}
