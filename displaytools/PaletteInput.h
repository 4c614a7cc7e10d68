#pragma once

#include <optional>

#include "Failure.h"
#include "convert_options/ConvertOptions.h"

// --palette FILE, read into the options' palette as libs/convert/PaletteFile.h reads it:
// a picture the decode step takes, else a palette text. A file that cannot be read, or
// holds no palette, fails (exit status 1); colours the options cannot take (more than the
// format holds, not three for --planes) are a usage error. Nothing to read for a named
// palette or auto.
[[nodiscard]] std::optional<Failure> ReadPaletteArgument(convert_options::ConvertOptions& options);
