#pragma once

#include <optional>
#include <string>

#include "FileSystem.h"
#include "PixelSource.h"
#include "RunTimeError.h"

// Writes every pixel of area, column after column, as RGB565 text "0xHHHH," to
// outputPath, fifteen values to a carriage-return-ended line, " Trennzeichen "
// after the 11616th value, and creates the empty companion file outputPath + "_2".
// Each file is written to a temporary file beside it, forced to the disk, and moved
// into place once both are complete, the output first. So a failed run leaves the
// previous output and companion as they were, with one exception: when the
// companion's own move fails after the output's, the error names the companion, the
// output is the new one and the companion the earlier one. A device or FIFO is
// written in place, and a FIFO that no program reads from is an error at once. An
// area narrower or lower than one pixel gives two empty files.
// Every change to the disk goes through files.
// Returns the failure, if any, as a numbered run-time error naming what failed and
// the path; nothing has been reported to the user.
[[nodiscard]] std::optional<RunTimeError> WriteRgb565Stream(const std::string& outputPath,
                                                            const PictureArea& area,
                                                            FileSystem& files = SystemFileSystem());
