// The module's face to the page's script: plain objects of strings, numbers and
// Uint8Arrays, nothing kept between calls.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Converter.h"
#include "rgb565/PictureErrors.h"

using emscripten::val;

namespace {

// A copy the script owns, so that it outlives the module's memory growing.
val Bytes(std::span<const std::uint8_t> bytes) {
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(bytes.size(), bytes.data()))
      .call<val>("slice");
}

std::span<const std::uint8_t> Span(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

val Shown(const ShownPixels& shown) {
  val object = val::object();
  object.set("width", shown.width);
  object.set("height", shown.height);
  object.set("rgba", Bytes(shown.rgba));
  return object;
}

val ToVal(const MasksAnswer& answer) {
  val object = val::object();
  object.set("text", answer.text);
  object.set("error", answer.error);
  object.set("preview", Shown(answer.preview));
  return object;
}

val ToVal(const Rgb565Answer& answer) {
  val object = val::object();
  object.set("text", Bytes(Span(answer.text)));
  object.set("errorNumber", answer.errorNumber);
  object.set("error", answer.error);
  object.set("area", Shown(answer.area));
  return object;
}

// The script's pixels: a Uint8Array of width x height x 4 bytes, else an empty picture.
RgbaPicture Picture(int width, int height, const std::string& rgba) {
  auto picture = RgbaPicture::FromBytes(width, height, {rgba.begin(), rgba.end()});
  if (!picture) picture = RgbaPicture::FromBytes(0, 0, {});
  return std::move(*picture);
}

// The page gives colours as the number 0xRRGGBB.
COLORREF FromRgb(std::uint32_t rgb) {
  return MakeColorRef(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb));
}

val MasksOfBmp(const std::string& file) { return ToVal(MasksOfBmpFile(Span(file))); }

val MasksOfPixels(int width, int height, const std::string& rgba) {
  return ToVal(MasksOfPicture(Picture(width, height, rgba)));
}

val Rgb565OfBmp(const std::string& file, const std::string& name, std::uint32_t background) {
  return ToVal(Rgb565OfBmpFile(Span(file), name, FromRgb(background)));
}

val Rgb565OfPixels(int width, int height, const std::string& rgba, std::uint32_t background) {
  return ToVal(Rgb565OfPicture(Picture(width, height, rgba), FromRgb(background)));
}

val Rgb565OfUnreadable(const std::string& name, const std::string& detail) {
  return ToVal(Rgb565OfUnreadablePicture(name, detail));
}

val Rgb565OfTooLarge(const std::string& name, double width, double height) {
  return ToVal(Rgb565OfTooLargePicture(name, static_cast<std::int64_t>(width),
                                       static_cast<std::int64_t>(height)));
}

bool TooLargeToDecode(double width, double height) {
  return ExceedsPictureMemoryLimit(static_cast<std::int64_t>(width),
                                   static_cast<std::int64_t>(height));
}

}  // namespace

EMSCRIPTEN_BINDINGS(displaytools) {
  emscripten::function("masksOfBmp", &MasksOfBmp);
  emscripten::function("masksOfPixels", &MasksOfPixels);
  emscripten::function("rgb565OfBmp", &Rgb565OfBmp);
  emscripten::function("rgb565OfPixels", &Rgb565OfPixels);
  emscripten::function("rgb565OfUnreadable", &Rgb565OfUnreadable);
  emscripten::function("rgb565OfTooLarge", &Rgb565OfTooLarge);
  emscripten::function("tooLargeToDecode", &TooLargeToDecode);
}
