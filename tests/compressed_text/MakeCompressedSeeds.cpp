// The seed corpus of the compressed text reader's fuzz target: each text of a compressed
// array that this library writes (plain, declared, a header; each scheme, with and without
// a row index) in a few formats, after the byte that picks the format. Argument: the
// folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "common/TextSink.h"
#include "compress/Compress.h"
#include "compress/Definitions.h"
#include "compressed_text/CompressedText.h"
#include "formats/PixelFormat.h"

namespace {

void Write(const std::filesystem::path& file, std::size_t formatIndex, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out.put(static_cast<char>(formatIndex));
  out << text;
}

// An area of 8 x 12 units: runs and literals both, so that every scheme has codes of each
// kind.
std::vector<std::uint8_t> Area(std::size_t unitBytes) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t row = 0; row < 12; ++row) {
    for (std::size_t i = 0; i < 8 * unitBytes; ++i) {
      bytes.push_back(static_cast<std::uint8_t>(i < 4 * unitBytes ? 0xF0 : row * 37 + i * 11));
    }
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // Afresh, so that no seed of a format that a build no longer picks stays behind.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto all = formats::AllPixelFormats();
  const formats::TextStyle style{16, "\n"};
  for (std::size_t index = 0; index < all.size(); index += 4) {
    const int bits = all[index].bitsPerPixel;
    const compress::UnitSize unit = compress::UnitSizeForBits(bits);
    const std::vector<std::uint8_t> bytes = Area(bits < 8 ? 1 : static_cast<std::size_t>(unit));
    const std::string format(all[index].name);
    for (const compress::Scheme scheme : compress::kSchemes) {
      const std::string name = format + "-" + std::string(compress::SchemeName(scheme));
      for (const bool indexed : {false, true}) {
        const std::vector<std::size_t> rows =
            indexed ? compress::EqualRows(12, bytes.size() / 12) : std::vector<std::size_t>();
        const compress::Compressed compressed = compress::Compress(scheme, bytes, unit, rows);
        StringTextSink declared;
        compressed_text::PutCompressedDeclaration("icon", 8, 12, compressed, style, {},
                                                  formats::ArrayForm::kStatic, declared);
        Write(folder / (name + (indexed ? "-rows.h" : "-declared.h")), index, declared.text);
        if (indexed) continue;
        StringTextSink plain;
        compressed_text::PutCompressedValues(compressed, style, plain);
        Write(folder / (name + "-plain.txt"), index, plain.text);
      }
    }
    // A header of two arrays of different schemes, as convert --header writes it.
    StringTextSink header;
    std::vector<compressed_text::HeaderArray> arrays;
    for (const compress::Scheme scheme : {compress::Scheme::kRle, compress::Scheme::kLz4}) {
      const std::string name(compress::SchemeName(scheme));
      const compress::Compressed compressed =
          compress::Compress(scheme, bytes, unit, compress::EqualRows(12, bytes.size() / 12));
      compressed_text::PutCompressedDeclaration(name, 8, 12, compressed, style, {},
                                                formats::ArrayForm::kStatic, header);
      arrays.push_back({name, 8, 12, compressed.bytes.size(), compressed.scheme});
    }
    Write(folder / (format + "-header.h"), index,
          header.text + compressed_text::CompressedHeaderClosing("icons", arrays, style,
                                                                 formats::ArrayForm::kStatic));
  }
  return 0;
}
