#pragma once

#include <optional>
#include <string>

#include "Failure.h"

// An output that is a file the command reads, by whatever name: relative or absolute,
// through "..", a symbolic or a hard link. Writing it would put the text where the
// input was, so the command refuses before anything is written. The files are told
// apart as the system knows them (device and file number), not by their names.
// output and input are as the user gave them; outputKind and inputKind name them in
// the failure line, e.g. "the output" and "the picture".
[[nodiscard]] std::optional<Failure> OutputOverInput(const std::string& outputKind,
                                                     const std::string& output,
                                                     const std::string& inputKind,
                                                     const std::string& input);
