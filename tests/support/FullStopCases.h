#pragma once

#include <string>

// What maskcraft's report makes of a message: a full stop is added only after a
// character above "." in the code table. The same cases hold for the text alone and
// for the window's report of it.
struct FullStopCase {
  const char* name;
  std::string message;
  std::string report;
};

inline const FullStopCase kFullStopCases[] = {
    {"letter", "Stream read error", "Stream read error."},
    {"slash", "Cannot open file /data/", "Cannot open file /data/."},  // "/" is just above "."
    {"digit", "Code: 8", "Code: 8."},
    {"full stop", "Done.", "Done."},
    {"bracket", "Failed (disk)", "Failed (disk)"},
    {"line break", "Line\n", "Line\n"},
    {"empty", "", ""},
    // A character beyond ASCII ends in a byte above 0x7F, which a signed char would
    // take for a negative one.
    {"beyond ASCII", "Cannot open file \xC3\xBC", "Cannot open file \xC3\xBC."},
};
