#include "rgb565/Rgb565Text.h"

#include "rgb565/EncodeRgb565.h"

std::string Rgb565Text(const PictureArea& area, std::string_view separator) {
  StringSink sink;
  (void)EncodeRgb565(area, sink, separator);
  return sink.text;
}
