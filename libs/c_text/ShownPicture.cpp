#include "c_text/ShownPicture.h"

ShownTextError At(const TextLine& line, const std::string& what) {
  return {"line " + std::to_string(line.number) + ": " + what};
}
