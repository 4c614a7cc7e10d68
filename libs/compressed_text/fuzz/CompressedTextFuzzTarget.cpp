// libFuzzer entry point of the reader of compressed texts that show reads. The first byte
// picks the format (its index in --format's list, modulo their count), the rest is the
// text. Any text must read as arrays, at least one, each of whole units of the format and
// all of them together within what the reader decodes, or be refused with a reason; and
// it must read alike with its LF line ends made CR LF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/CrLf.h"
#include "compressed_text/ReadStoredArrays.h"
#include "formats/PixelFormat.h"

namespace {

using formats::FormatTextError;
using formats::ReadArray;

void Require(bool condition) {
  if (!condition) std::abort();
}

bool SameReading(const std::variant<std::vector<ReadArray>, FormatTextError>& a,
                 const std::variant<std::vector<ReadArray>, FormatTextError>& b) {
  if (a.index() != b.index()) return false;
  if (const auto* error = std::get_if<FormatTextError>(&a)) {
    return error->text == std::get<FormatTextError>(b).text;
  }
  const auto& first = std::get<std::vector<ReadArray>>(a);
  const auto& second = std::get<std::vector<ReadArray>>(b);
  if (first.size() != second.size()) return false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (first[i].name != second[i].name || first[i].read.bytes != second[i].read.bytes ||
        first[i].read.width != second[i].read.width ||
        first[i].read.height != second[i].read.height) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto formats = formats::AllPixelFormats();
  formats::Encoding encoding;
  encoding.format = formats[data[0] % formats.size()].format;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto read = compressed_text::ReadStoredArrays(text, encoding);
  if (const auto* error = std::get_if<FormatTextError>(&read)) {
    Require(!error->text.empty());
  } else {
    const auto& arrays = std::get<std::vector<ReadArray>>(read);
    Require(!arrays.empty());
    // An array that is not compressed is no larger than its text; the compressed ones
    // decode to the reader's limit in all.
    std::size_t bytes = 0;
    for (const ReadArray& array : arrays) bytes += array.read.bytes.size();
    Require(bytes <= compressed_text::kMaxDecodedBytes + text.size());
  }
  const std::string crlf = WithCrLf(text);
  if (crlf.size() <= formats::kMaxFormatTextBytes) {
    Require(SameReading(read, compressed_text::ReadStoredArrays(crlf, encoding)));
  }
  return 0;
}
