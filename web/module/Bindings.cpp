// The module's face to the page's script: plain objects of strings, numbers and
// Uint8Arrays, nothing kept between calls.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Converter.h"
#include "decode/DecodePicture.h"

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

// What the browser made of a file, as the page's script reports it: {failed: words},
// {tooLarge: true, width, height}, or the corner {width, height, rgba}.
class DecodedByBrowser : public OtherFormatDecoder {
 public:
  explicit DecodedByBrowser(const val& decoded) {
    if (decoded["failed"].isString()) {
      failure_ = decoded["failed"].as<std::string>();
      return;
    }
    const auto width = decoded["width"].as<double>();
    const auto height = decoded["height"].as<double>();
    if (decoded["tooLarge"].as<bool>()) {
      size_ = Size{static_cast<std::int64_t>(width), static_cast<std::int64_t>(height)};
      return;
    }
    const std::string rgba = decoded["rgba"].as<std::string>();
    auto picture = RgbaPicture::FromBytes(static_cast<int>(width), static_cast<int>(height),
                                          {rgba.begin(), rgba.end()});
    if (picture) {
      picture_ = std::move(*picture);
    } else {
      failure_ = "Unable to read image data";
    }
  }

  std::optional<Size> PictureSize(bmp::ByteSource& /*file*/) const override { return size_; }

  std::variant<RgbaPicture, std::string> Decode(bmp::ByteSource& /*file*/,
                                                bmp::Region /*corner*/) const override {
    if (picture_) return *picture_;
    return failure_;
  }

 private:
  std::optional<Size> size_;
  std::optional<RgbaPicture> picture_;
  std::string failure_;
};

// The page's decoded picture, when it decoded one.
std::optional<DecodedByBrowser> Browser(const val& decoded) {
  if (decoded.isNull() || decoded.isUndefined()) return std::nullopt;
  return DecodedByBrowser(decoded);
}

// The page gives colours as the number 0xRRGGBB.
COLORREF FromRgb(std::uint32_t rgb) {
  return MakeColorRef(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb));
}

val Size(bmp::Region region) {
  val object = val::object();
  object.set("width", static_cast<double>(region.columns));
  object.set("height", static_cast<double>(region.rows));
  return object;
}

// The corners the page has the browser decode, so that the script names no size itself.
val Regions() {
  val object = val::object();
  object.set("preview", Size(MaskPreviewRegion()));
  object.set("area", Size(DisplayRegion()));
  return object;
}

bool ReadsItself(const std::string& file) { return TakenByBmpReader(Span(file)); }

val MasksOf(const std::string& file, const val& decoded) {
  const auto browser = Browser(decoded);
  return ToVal(Masks(Span(file), browser ? &*browser : nullptr));
}

val Rgb565Of(const std::string& file, const val& decoded, const std::string& name,
             std::uint32_t background) {
  const auto browser = Browser(decoded);
  return ToVal(Rgb565(Span(file), browser ? &*browser : nullptr, name, FromRgb(background)));
}

val Rgb565OfNothing(std::uint32_t background) {
  return ToVal(Rgb565OfBackground(FromRgb(background)));
}

bool TooLargeToDecode(double width, double height) {
  return ExceedsPictureMemoryLimit(static_cast<std::int64_t>(width),
                                   static_cast<std::int64_t>(height));
}

}  // namespace

EMSCRIPTEN_BINDINGS(displaytools) {
  emscripten::function("regions", &Regions);
  emscripten::function("readsItself", &ReadsItself);
  emscripten::function("masks", &MasksOf);
  emscripten::function("rgb565", &Rgb565Of);
  emscripten::function("rgb565OfNothing", &Rgb565OfNothing);
  emscripten::function("tooLargeToDecode", &TooLargeToDecode);
}
