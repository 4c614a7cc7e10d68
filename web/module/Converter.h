#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/ColorRef.h"
#include "convert_options/ConvertOptions.h"
#include "decode/PictureRegion.h"

// What the web page asks of the cores. The page hands over a file's bytes as they are
// and the module's decode step reads every format, as for the windows and displaytools:
// the same pixels, and the same texts for what cannot be read.

// maskcraft's preview and panelcast's area: the corners decoded, and the sizes of the
// page's canvases that show them.
PictureRegion MaskPreviewRegion();
PictureRegion DisplayRegion();

// Pixels to show, four bytes each (red, green, blue, alpha), rows from the top down.
struct ShownPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct MasksAnswer {
  std::string text;     // the 34 lines, each ended by "\n"; empty on failure
  std::string error;    // maskcraft's report of the failure, else empty
  ShownPixels preview;  // the top-left kMaskPreviewSide square, alpha as decoded
};

struct Rgb565Answer {
  std::string text;     // exactly the file that "Create" writes; empty on failure
  int errorNumber = 0;  // the run-time error's number, 0 when there is none
  std::string error;    // its text, which names the file
  ShownPixels area;     // the display's picture area as panelcast shows it
};

// The top-left corner of the picture as maskcraft's preview reads it, every file that no
// reader takes read as a BMP file.
MasksAnswer Masks(std::span<const std::uint8_t> file);

// panelcast's "LoadBMP" of the file called name, then "Create", over background.
Rgb565Answer Rgb565(std::span<const std::uint8_t> file, const std::string& name,
                    COLORREF background);

// "Create" with no picture loaded, as after "LoadBMP" of an empty path.
Rgb565Answer Rgb565OfBackground(COLORREF background);

// The line that opens every C text of convert and font (c_text/Provenance.h), as
// `displaytools COMMAND NAME ARGUMENTS...` writes it in the folder of the file called name,
// to its standard output: the page's files have no other folder.
std::string MadeByLine(std::string_view command, const std::string& name,
                       const std::vector<std::string>& arguments, std::string_view lineEnd);

// "Any display": the options as the command line writes them ("--format", "mono", ...),
// read by the one parser of `displaytools convert`; a usage error as its line.
std::variant<convert_options::ConvertOptions, std::string> ReadOptions(
    const std::vector<std::string>& arguments);

// The file called name converted with those options, over defaultBackground unless they
// name another; paletteFile the bytes of --palette FILE (read as the command line reads
// it), empty for a named palette or none.
struct ConvertAnswer {
  std::string text;   // what `displaytools convert` writes: the text after its made-by
                      // line, or the bytes with --binary; empty on failure
  std::string error;  // the one line of the failure, else empty
};
ConvertAnswer Convert(std::span<const std::uint8_t> file, const std::vector<std::string>& arguments,
                      const std::string& name, std::span<const std::uint8_t> paletteFile,
                      COLORREF defaultBackground);

// The area of the same conversion as the display shows it, at the format's precision; with
// --frames, the first frame's.
struct ConvertPreviewAnswer {
  ShownPixels area;
  std::string error;
};
ConvertPreviewAnswer ConvertPreview(std::span<const std::uint8_t> file,
                                    const std::vector<std::string>& arguments,
                                    const std::string& name,
                                    std::span<const std::uint8_t> paletteFile,
                                    COLORREF defaultBackground);
