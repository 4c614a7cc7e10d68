#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "PixelSource.h"
#include "RunTimeError.h"

// Whether a run creates the empty companion file beside its output.
enum class Companion { kCreate, kNone };

// Writes every pixel of area, column after column, as RGB565 text "0xHHHH," to
// outputPath, fifteen values to a carriage-return-ended line, " Trennzeichen "
// after the 11616th value, and creates the empty companion file outputPath + "_2".
// The output is written to a temporary file beside the target and moved over it only
// when complete, so a failed run leaves a previous output file as it was; a device or
// FIFO given as the output is written in place. An area narrower or lower than one
// pixel gives two empty files.
// With Companion::kNone no companion file is created or touched.
// Returns the failure, if any, as a numbered run-time error naming what failed and
// the path; nothing has been reported to the user.
[[nodiscard]] std::optional<RunTimeError> WriteRgb565Stream(
    const std::string& outputPath, const PictureArea& area,
    Companion companion = Companion::kCreate);

// The same text to a stream that is already open, such as standard output (in binary
// mode where the platform has a text mode): no companion, nothing staged. The stream
// is flushed, not closed; description names it in error texts.
[[nodiscard]] std::optional<RunTimeError> WriteRgb565Stream(std::FILE* stream,
                                                            const std::string& description,
                                                            const PictureArea& area);
