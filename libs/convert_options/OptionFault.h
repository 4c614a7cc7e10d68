#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// What is wrong with convert's options, as facts: libs/words makes each the sentence of a
// usage error, for the command line and the web page alike.

namespace convert_options {

enum class Option;

// A name that is none of the options.
struct UnknownOption {
  std::string option;
};

// An option that takes a value, standing last.
struct MissingValue {
  std::string option;
};

// A value the option does not take; its row of the table tells what it takes.
struct WrongValue {
  Option option;
  std::string value;
};

// --size past the decode step's memory limit.
struct PastMemoryLimit {
  std::string value;
  std::int64_t mostPixels = 0;
};

// One setting of the options, as a command line names it: "--format" "rgb565", "--binary"
// "", "--preset" "maskcraft".
struct Setting {
  std::string option;
  std::string value;
};

// An option (or, with choice, one of its choices) that does not apply where the options
// come to. against is the setting it does not apply to; where that is no option's (the
// plain C text, without a declaration), against.option is empty and needs holds the
// settings it would apply to. fixedText: against is a preset whose text is fixed.
struct NotApplicable {
  std::string option;
  std::string choice;
  Setting against;
  bool fixedText = false;
  std::vector<Setting> needs;
};

// Two options of which one alone may stand.
struct NotTogether {
  std::string first;
  std::string second;
};

// What the options would hold whole past the memory budget: an area of the columns
// layout or of --palette auto (autoPalette, where the layout does not hold it), or a
// picture to be turned.
struct AreaNotHeld {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t mostPixels = 0;
  bool autoPalette = false;
};
// A compressed array held whole past the budget.
struct ArrayNotCompressed {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t mostPixels = 0;
};
struct PictureNotTurned {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t mostPixels = 0;
};

// A name that a compressed array's text would declare where the decoders' headers declare
// it too (compress::DecoderNames): option's name makes taken.
struct NameOfDecoder {
  std::string option;
  std::string name;
  std::string taken;
};

// A picture that --resize would scale past the scaler's side (kMaxScaledSide of
// compose/Placement.h): filling an area with a picture far longer than it is wide.
// width x height is the picture as scaled.
struct PictureNotScaled {
  std::string resize;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t mostSide = 0;
};

// A palette of more colours than the index format holds (2 to the power of its bits):
// palette is "--palette NAME", or a file's name as the front end quotes it.
struct PaletteTooLarge {
  std::string palette;
  int colours = 0;
  std::string format;  // "index2"
  int most = 0;
};

// --planes with a palette file that is not of three colours, the panel's black, white and
// colour in that order.
struct PlanesNotTricolour {
  std::string palette;  // the file's name as the front end quotes it
  int colours = 0;
};

using OptionFault =
    std::variant<UnknownOption, MissingValue, WrongValue, PastMemoryLimit, NotApplicable,
                 NotTogether, AreaNotHeld, ArrayNotCompressed, PictureNotTurned, PictureNotScaled,
                 NameOfDecoder, PaletteTooLarge, PlanesNotTricolour>;

}  // namespace convert_options
