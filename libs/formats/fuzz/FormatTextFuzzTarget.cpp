// libFuzzer entry point of the format text reader. The first byte picks the format (its
// index in --format's list, modulo their count), the rest is the text. Any text must
// read as whole units of the format or be refused with a reason, read alike with its
// LF line ends made CR LF, and its bytes must read back alike from the plain C text;
// read as arrays, it must give at least one or be refused with a reason. A text with a
// table of frames must read as frames of whole units or be refused so too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/CrLf.h"
#include "formats/FormatArrays.h"
#include "formats/FormatText.h"
#include "formats/FramesText.h"

namespace {

using formats::FormatTextError;
using formats::ReadBytes;

void Require(bool condition) {
  if (!condition) std::abort();
}

std::size_t UnitOf(const formats::Encoding& encoding) {
  return static_cast<std::size_t>(formats::FactsOf(encoding.format).unitBytes);
}

// Whole values of the format's unit, unless the text declares a type of its own, whose
// values a declaration's arrays hold (uint8_t of --array-type u8, a palette's entries).
bool InUnits(const std::vector<std::uint8_t>& bytes, const formats::Encoding& encoding,
             std::string_view text) {
  return bytes.size() % UnitOf(encoding) == 0 || text.find("int") != std::string_view::npos;
}

bool SameReading(const std::variant<ReadBytes, FormatTextError>& a,
                 const std::variant<ReadBytes, FormatTextError>& b) {
  if (a.index() != b.index()) return false;
  if (const auto* error = std::get_if<FormatTextError>(&a)) {
    return error->text == std::get<FormatTextError>(b).text;
  }
  const auto& first = std::get<ReadBytes>(a);
  const auto& second = std::get<ReadBytes>(b);
  return first.bytes == second.bytes && first.width == second.width &&
         first.height == second.height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto formats = formats::AllPixelFormats();
  formats::Encoding encoding;
  encoding.format = formats[data[0] % formats.size()].format;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto read = formats::ReadFormatText(text, encoding);
  if (const auto* error = std::get_if<FormatTextError>(&read)) {
    Require(!error->text.empty());
  } else {
    const ReadBytes& bytes = std::get<ReadBytes>(read);
    // A value takes at least "0x" and a digit, and a separator before the next.
    Require(InUnits(bytes.bytes, encoding, text) && bytes.bytes.size() <= text.size() + 1);
    Require(!bytes.width || (*bytes.width >= 1));
    Require(!bytes.height || (*bytes.height >= 1));
    if (bytes.bytes.size() % UnitOf(encoding) == 0) {
      const auto again =
          formats::ReadFormatText(formats::CText(bytes.bytes, encoding, {}), encoding);
      Require(std::holds_alternative<ReadBytes>(again) &&
              std::get<ReadBytes>(again).bytes == bytes.bytes);
    }
  }
  const auto arrays = formats::ReadFormatArrays(text, encoding);
  if (const auto* error = std::get_if<FormatTextError>(&arrays)) {
    Require(!error->text.empty());
  } else {
    Require(!std::get<std::vector<formats::ReadArray>>(arrays).empty());
  }
  if (formats::IsFramesText(text)) {
    const auto frames = formats::ReadFramesText(text, encoding);
    if (const auto* error = std::get_if<FormatTextError>(&frames)) {
      Require(!error->text.empty());
    } else {
      for (const formats::ReadFrame& frame : std::get<std::vector<formats::ReadFrame>>(frames)) {
        Require(frame.number >= 1 && frame.delayMs >= 0 &&
                InUnits(frame.read.bytes, encoding, text));
      }
    }
  }
  const std::string crlf = WithCrLf(text);
  if (crlf.size() <= formats::kMaxFormatTextBytes) {
    Require(SameReading(read, formats::ReadFormatText(crlf, encoding)));
  }
  return 0;
}
