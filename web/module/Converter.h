#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/ColorRef.h"
#include "rgba/RgbaPicture.h"

// What the web page asks of the cores. The page hands over a BMP file's bytes as they
// are, or a picture of another format as the browser decoded it; the answers are the
// same texts the windows and displaytools give for it.

// Pixels to show, four bytes each (red, green, blue, alpha), rows from the top down.
struct ShownPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct MasksAnswer {
  std::string text;     // the 34 lines, each ended by "\n"; empty on failure
  std::string error;    // maskcraft's report of the failure, else empty
  ShownPixels preview;  // a BMP file's top-left 62 x 62 pixels, as maskcraft shows them
};

struct Rgb565Answer {
  std::string text;     // exactly the file that "Create" writes; empty on failure
  int errorNumber = 0;  // the run-time error's number, 0 when there is none
  std::string error;    // its text, which names the file
  ShownPixels area;     // the 132 x 176 picture area as panelcast shows it
};

// maskcraft's conversion of a BMP file, or of any file no browser decoder takes.
MasksAnswer MasksOfBmpFile(std::span<const std::uint8_t> file);

// The conversion of a picture the browser decoded; the preview is the browser's.
MasksAnswer MasksOfPicture(const RgbaPicture& picture);

// panelcast's "Create" for a BMP file called name, over background.
Rgb565Answer Rgb565OfBmpFile(std::span<const std::uint8_t> file, const std::string& name,
                             COLORREF background);

// The same for a picture the browser decoded.
Rgb565Answer Rgb565OfPicture(const RgbaPicture& picture, COLORREF background);

// The numbered errors of a picture no browser decoder takes, or one too large to decode,
// as panelcast reports them. detail is the reader's own words.
Rgb565Answer Rgb565OfUnreadablePicture(const std::string& name, const std::string& detail);
Rgb565Answer Rgb565OfTooLargePicture(const std::string& name, std::int64_t width,
                                     std::int64_t height);
