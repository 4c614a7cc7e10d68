#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/PixelSource.h"
#include "safe_output/FileSystem.h"
#include "safe_output/OutputError.h"

// Whether a run makes the empty companion file beside its output.
enum class Companion { kCreate, kNone };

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
// Every change to the disk goes through files. With Companion::kNone no companion
// file is made or touched.
// Returns the failure, if any: the step, the file and the system's reason; nothing
// has been reported to the user.
[[nodiscard]] std::optional<OutputError> WriteRgb565Stream(
    const std::filesystem::path& outputPath, const PictureArea& area,
    FileSystem& files = SystemFileSystem(), Companion companion = Companion::kCreate);

// The same text to a file that is already open, such as standard output (in binary
// mode where the platform has a text mode): no companion, nothing staged, the file
// left open. description names it in error texts.
[[nodiscard]] std::optional<OutputError> WriteRgb565Stream(FileSystem::Handle stream,
                                                           const std::string& description,
                                                           const PictureArea& area,
                                                           FileSystem& files = SystemFileSystem());
