// The compressed arrays on a fixed set of pictures that bench/compress_pictures.py draws,
// each made into a firmware's bytes by the release build's displaytools: 16 icons of 32 x
// 32 and a 320 x 240 photo-like picture for an RGB565 SPI panel, a 128 x 64 logo for an
// SSD1306, and DejaVu Sans' printable ASCII at 16 px as a grey4 glyph set. First a table of
// each scheme's size, whole and with a row index (a glyph's bitmap a row for the glyph
// set), alone and with its decoder's Cortex-M0 code (scripts/decoder-sizes); the same as
// displaytools convert --compress and font --compress write them, by their texts' comment
// lines, and whether auto is ever larger than the bytes; then each shipped decoder's speed
// on this machine. POSIX only (scripts/compress-bench runs it).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "compress/Compress.h"
#include "compress/Decompress.h"
#include "decoders/displaytools_lz4.h"
#include "decoders/displaytools_packbits.h"
#include "decoders/displaytools_rle.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Picture {
  std::string name;
  Bytes bytes;
  compress::UnitSize unit;
  std::vector<std::size_t> rows;  // what a row index indexes
};

Bytes FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t Little32(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The glyph set's bitmaps from font's bytes (docs/fonts.md#the-glyph-set-as-bytes), each
// glyph's bitmap a row: what a firmware finds a glyph by.
Picture GlyphSet(const Bytes& set) {
  const std::uint32_t glyphs = Little32(set, 16);
  const std::uint32_t pairs = Little32(set, 20);
  const std::uint32_t bitmapBytes = Little32(set, 24);
  const std::size_t bitmaps = 28 + 20 * std::size_t{glyphs} + 12 * std::size_t{pairs};
  Picture picture{"glyph set",
                  Bytes(set.begin() + static_cast<std::ptrdiff_t>(bitmaps), set.end()),
                  compress::UnitSize::kOne,
                  {}};
  for (std::uint32_t glyph = 0; glyph < glyphs; ++glyph) {
    const std::uint32_t offset = Little32(set, 28 + 20 * std::size_t{glyph} + 4);
    const std::uint32_t next =
        glyph + 1 < glyphs ? Little32(set, 28 + 20 * std::size_t{glyph + 1} + 4) : bitmapBytes;
    picture.rows.push_back(next - offset);
  }
  return picture;
}

bool Displaytools(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), DISPLAYTOOLS_EXE);
  return Run(arguments);
}

std::vector<Picture> MakePictures() {
  const fs::path folder = fs::temp_directory_path() / "displaytools-compress-bench";
  fs::create_directories(folder);
  const auto in = [&](const std::string& name) { return (folder / name).string(); };
  if (!Run({Python(), DISPLAYTOOLS_COMPRESS_PICTURES_SCRIPT, folder.string()})) {
    std::cerr << "compress_bench: " DISPLAYTOOLS_COMPRESS_PICTURES_SCRIPT " failed\n";
    return {};
  }
  std::vector<std::string> icons = {"convert"};
  for (int i = 0; i < 16; ++i)
    icons.push_back(in("icon" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png"));
  icons.insert(icons.end(), {"--preset", "rgb565-spi", "--binary", "-o", in("icons.bin")});
  const bool made = Displaytools(icons) &&
                    Displaytools({"convert", in("logo.png"), "--preset", "ssd1306", "--binary",
                                  "-o", in("logo.bin")}) &&
                    Displaytools({"convert", in("photo.png"), "--preset", "rgb565-spi", "--binary",
                                  "-o", in("photo.bin")}) &&
                    Displaytools({"font", kFont, "--size", "16", "--format", "grey4", "--binary",
                                  "-o", in("glyphs.bin")});
  if (!made) {
    std::cerr << "compress_bench: displaytools failed\n";
    return {};
  }
  return {
      {"16 icons, 32 x 32 RGB565", FileBytes(in("icons.bin")), compress::UnitSize::kTwo,
       compress::EqualRows(16 * 32, 32 * 2)},
      {"logo, 128 x 64 mono pages", FileBytes(in("logo.bin")), compress::UnitSize::kOne,
       compress::EqualRows(8, 128)},
      {"photo, 320 x 240 RGB565", FileBytes(in("photo.bin")), compress::UnitSize::kTwo,
       compress::EqualRows(240, 320 * 2)},
      GlyphSet(FileBytes(in("glyphs.bin"))),
  };
}

// Each decoder's flash on a Cortex-M0 (text and data), by scheme; empty where
// scripts/decoder-sizes does not run (no arm-none-eabi-gcc).
std::map<compress::Scheme, std::size_t> DecoderSizes() {
  std::map<compress::Scheme, std::size_t> sizes;
  FILE* script = popen(DISPLAYTOOLS_DECODER_SIZES_SCRIPT " 2>/dev/null", "r");
  if (!script) return sizes;
  const std::regex line(R"(^displaytools_(rle|packbits|lz4) +([0-9]+) +([0-9]+)\s*$)");
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, script)) {
    std::cmatch found;
    if (!std::regex_match(buffer, found, line)) continue;
    const auto scheme = compress::CompressionNamed(found[1].str());
    const std::size_t bytes = std::stoul(found[2].str()) + std::stoul(found[3].str());
    if (scheme == compress::Compression::kRle) sizes[compress::Scheme::kRle] = bytes;
    if (scheme == compress::Compression::kPackBits) sizes[compress::Scheme::kPackBits] = bytes;
    if (scheme == compress::Compression::kLz4) sizes[compress::Scheme::kLz4] = bytes;
  }
  pclose(script);
  return sizes;
}

std::string Cell(const compress::Compressed& compressed,
                 const std::map<compress::Scheme, std::size_t>& decoders) {
  std::string cell = std::to_string(compressed.StoredSize());
  const auto decoder = decoders.find(compressed.scheme);
  if (decoder != decoders.end()) {
    cell.append(" (").append(std::to_string(compressed.StoredSize() + decoder->second)).append(")");
  }
  return cell;
}

// The sizes as a Markdown table for docs/performance.md: each scheme's bytes, and in
// brackets with its decoder's code.
void PrintSizes(const std::vector<Picture>& pictures, bool rowIndex) {
  const auto decoders = DecoderSizes();
  std::cout << (rowIndex ? "\nWith --row-index" : "\nWhole")
            << ": bytes stored (with the decoder's "
            << "Cortex-M0 code)\n\n| picture | none | rle | packbits | lz4 | auto |\n"
            << "|---|---|---|---|---|---|\n";
  for (const Picture& picture : pictures) {
    const std::span<const std::size_t> rows =
        rowIndex ? std::span<const std::size_t>(picture.rows) : std::span<const std::size_t>();
    std::cout << "| " << picture.name;
    for (const compress::Scheme scheme : compress::kSchemes) {
      std::cout << " | "
                << Cell(compress::Compress(scheme, picture.bytes, picture.unit, rows), decoders);
    }
    const compress::Compressed chosen =
        compress::Compress(compress::Compression::kAuto, picture.bytes, picture.unit, rows);
    std::cout << " | " << compress::SchemeName(chosen.scheme) << ", " << chosen.StoredSize()
              << " |\n";
  }
}

// What the compressed arrays of a text store, from the comment line above each
// ("/* compressed: lz4, 1355 of 32768 bytes */", docs/formats.md): in all, and how many
// arrays each scheme took.
struct TextSizes {
  std::size_t stored = 0;
  std::size_t decoded = 0;
  std::map<std::string, int> schemes;
  bool neverLarger = true;  // no array stores more than it decodes to
};

TextSizes SizesOfText(const fs::path& file) {
  std::ifstream in(file);
  const std::regex comment(
      R"(^/\* compressed: (none|rle|packbits|lz4), ([0-9]+) of ([0-9]+) bytes \*/$)");
  TextSizes sizes;
  std::string line;
  while (std::getline(in, line)) {
    std::smatch found;
    if (!std::regex_match(line, found, comment)) continue;
    const std::size_t stored = std::stoul(found[2].str());
    const std::size_t decoded = std::stoul(found[3].str());
    sizes.stored += stored;
    sizes.decoded += decoded;
    sizes.neverLarger = sizes.neverLarger && stored <= decoded;
    ++sizes.schemes[found[1].str()];
  }
  return sizes;
}

// Each picture as displaytools itself writes it with --compress: the icons a header of 16
// arrays, each compressed apart, the others an array each; by scheme, with and without
// --row-index. The sizes are the texts' own comment lines, so they are what a firmware
// build gets; auto's choice of each array is the text's too.
bool PrintCommandSizes(bool rowIndex) {
  const fs::path folder = fs::temp_directory_path() / "displaytools-compress-bench";
  const auto in = [&](const std::string& name) { return (folder / name).string(); };
  std::vector<std::string> icons = {"convert"};
  for (int i = 0; i < 16; ++i)
    icons.push_back(in("icon" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png"));
  icons.insert(icons.end(), {"--preset", "rgb565-spi", "--header", "icons"});
  const std::vector<std::pair<std::string, std::vector<std::string>>> commands{
      {"16 icons, a header of 32 x 32 RGB565", icons},
      {"logo, 128 x 64 mono pages",
       {"convert", in("logo.png"), "--preset", "ssd1306", "--declare", "logo"}},
      {"photo, 320 x 240 RGB565",
       {"convert", in("photo.png"), "--preset", "rgb565-spi", "--declare", "photo"}},
      {"glyph set, 95 glyphs grey4",
       {"font", kFont, "--size", "16", "--format", "grey4", "--declare", "glyphs"}}};
  const auto decoders = DecoderSizes();
  // none needs no decoder.
  const auto decoderOf = [&](const std::string& name) -> std::size_t {
    for (const auto& [scheme, bytes] : decoders) {
      if (compress::SchemeName(scheme) == name) return bytes;
    }
    return 0;
  };
  std::cout << "\ndisplaytools --compress" << (rowIndex ? " --row-index" : "")
            << ": bytes stored, from each text's comment lines (with the decoders' Cortex-M0 "
               "code)\n\n| picture | none | rle | packbits | lz4 | auto |\n"
            << "|---|---|---|---|---|---|\n";
  bool neverLarger = true;
  for (const auto& [name, command] : commands) {
    std::cout << "| " << name;
    std::size_t uncompressed = 0;
    for (const std::string scheme : {"rle", "packbits", "lz4", "auto"}) {
      std::vector<std::string> arguments = command;
      arguments.insert(arguments.end(), {"--compress", scheme, "-o", in("compressed.h")});
      if (rowIndex) arguments.push_back("--row-index");
      if (!Displaytools(arguments)) {
        std::cerr << "compress_bench: displaytools " << command.front() << " --compress " << scheme
                  << " failed\n";
        return false;
      }
      const TextSizes sizes = SizesOfText(in("compressed.h"));
      if (scheme == "rle") {
        uncompressed = sizes.decoded;
        std::cout << " | " << uncompressed;
      }
      std::size_t code = 0;
      std::string taken;
      for (const auto& [each, arrays] : sizes.schemes) {
        code += decoderOf(each);
        if (!taken.empty()) taken.append(", ");
        taken.append(each);
        if (sizes.schemes.size() > 1) taken.append(" ").append(std::to_string(arrays));
      }
      std::cout << " | " << (scheme == "auto" ? taken + ": " : "") << sizes.stored;
      if (!decoders.empty()) std::cout << " (" << sizes.stored + code << ")";
      if (scheme == "auto") neverLarger = neverLarger && sizes.neverLarger;
    }
    std::cout << " |\n";
  }
  std::cout << "\nauto never stores an array larger than its bytes: "
            << (neverLarger ? "yes" : "NO") << "\n";
  return neverLarger;
}

void Decode(benchmark::State& state, const Picture* picture, compress::Scheme scheme) {
  const compress::Compressed compressed = compress::Compress(scheme, picture->bytes, picture->unit);
  Bytes out(picture->bytes.size());
  const auto unit = static_cast<std::size_t>(picture->unit);
  for (auto _ : state) {
    int answer = -1;
    switch (scheme) {
      case compress::Scheme::kRle:
        answer = displaytools_rle_decode(compressed.bytes.data(), compressed.bytes.size(),
                                         out.data(), out.size(), unit);
        break;
      case compress::Scheme::kPackBits:
        answer = displaytools_packbits_decode(compressed.bytes.data(), compressed.bytes.size(),
                                              out.data(), out.size());
        break;
      case compress::Scheme::kLz4:
        answer = displaytools_lz4_decode(compressed.bytes.data(), compressed.bytes.size(),
                                         out.data(), out.size());
        break;
      case compress::Scheme::kNone:
        break;
    }
    benchmark::DoNotOptimize(answer);
    benchmark::ClobberMemory();
    if (answer != 0) state.SkipWithError("the decoder refused its own scheme's bytes");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  static const std::vector<Picture> pictures = MakePictures();
  if (pictures.empty()) return 1;
  PrintSizes(pictures, false);
  PrintSizes(pictures, true);
  if (!PrintCommandSizes(false) || !PrintCommandSizes(true)) return 1;
  std::cout << std::endl;
  for (const Picture& picture : pictures) {
    for (const compress::Scheme scheme :
         {compress::Scheme::kRle, compress::Scheme::kPackBits, compress::Scheme::kLz4}) {
      const std::string name =
          "decode/" + std::string(compress::SchemeName(scheme)) + "/" + picture.name;
      benchmark::RegisterBenchmark(name.c_str(), Decode, &picture, scheme);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
