// What libs/compress promises beside the schemes' codes: --compress auto's choice, the row
// index and its entries' width, the facts a C text declares, and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include "Bytes.h"
#include "compress/Compress.h"
#include "compress/Decompress.h"
#include "compress/Definitions.h"
#include "decoders/displaytools_lz4.h"
#include "decoders/displaytools_packbits.h"
#include "decoders/displaytools_rle.h"

namespace compress {
namespace {

struct AutoCase {
  std::string name;
  Bytes bytes;
  UnitSize unit;
  Scheme chosen;
};
void PrintTo(const AutoCase& c, std::ostream* out) { *out << c.name; }

class AutoChoice : public testing::TestWithParam<AutoCase> {};

TEST_P(AutoChoice, TakesTheSmallestAndOfEqualOnesTheSimplest) {
  const AutoCase& c = GetParam();
  const Compressed chosen = Compress(Compression::kAuto, c.bytes, c.unit);
  EXPECT_EQ(SchemeName(chosen.scheme), SchemeName(c.chosen));
  for (const Scheme scheme : kSchemes) {
    EXPECT_LE(chosen.StoredSize(), Compress(scheme, c.bytes, c.unit).StoredSize());
  }
  EXPECT_EQ(Decompress(chosen), c.bytes);
}

// Units of two bytes over runs of three bytes: no two pixels alike, but runs of bytes.
Bytes ByteRunsAcrossPixels() {
  Bytes bytes;
  for (int value = 0; value < 40; ++value) {
    bytes.insert(bytes.end(), 3, static_cast<std::uint8_t>(value));
  }
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    , AutoChoice,
    testing::Values(
        // rle and packbits take bytes alike: of equal sizes, rle.
        AutoCase{"UniformBytes", Repeated(100, Of({0})), UnitSize::kOne, Scheme::kRle},
        AutoCase{"UniformPixels", Repeated(100, Of({0xF8, 0x00})), UnitSize::kTwo, Scheme::kRle},
        AutoCase{"NoRunsNoRepeats", Random(64, 1), UnitSize::kOne, Scheme::kNone},
        AutoCase{"NothingAtAll", {}, UnitSize::kOne, Scheme::kNone},
        AutoCase{"ByteRunsAcrossPixels", ByteRunsAcrossPixels(), UnitSize::kTwo, Scheme::kPackBits},
        AutoCase{"RepeatedPattern", Repeated(100, Counting(16)), UnitSize::kOne, Scheme::kLz4}),
    [](const testing::TestParamInfo<AutoCase>& test) { return test.param.name; });

// none needs no row index, its rows lying where their sizes put them; another scheme's
// index counts in what it stores.
TEST(AutoChoiceWithRows, CountsTheRowIndex) {
  const Bytes bytes = Repeated(8, Of({7}));
  EXPECT_EQ(Compress(Compression::kAuto, bytes, UnitSize::kOne).scheme, Scheme::kRle);
  const std::vector<std::size_t> rows = EqualRows(2, 4);
  const Compressed byRows = Compress(Compression::kAuto, bytes, UnitSize::kOne, rows);
  EXPECT_EQ(byRows.scheme, Scheme::kNone);
  EXPECT_TRUE(byRows.rowIndex.empty());
  EXPECT_EQ(Compress(Scheme::kRle, bytes, UnitSize::kOne, rows).StoredSize(), 4u + 3u * 2u);
}

// All-literal rle of n bytes takes n + ceil(n / 128): 65026 bytes take 65535, the most
// that 16-bit entries reach.
TEST(RowIndex, TakesSixteenBitEntriesWhileTheyReach) {
  for (const auto& [bytes, entryBytes] :
       {std::pair<std::size_t, std::size_t>{65026, 2}, {65027, 4}}) {
    const Bytes counting = Counting(bytes);
    const std::vector<std::size_t> rows{bytes};
    const Compressed compressed = Compress(Scheme::kRle, counting, UnitSize::kOne, rows);
    ASSERT_EQ(compressed.bytes.size(), entryBytes == 2 ? 65535u : 65536u);
    EXPECT_EQ(compressed.RowIndexEntryBytes(), entryBytes);
    EXPECT_EQ(RowIndexType(compressed), entryBytes == 2 ? "uint16_t" : "uint32_t");
    EXPECT_EQ(compressed.StoredSize(), compressed.bytes.size() + 2 * entryBytes);
  }
}

TEST(Compress, RefusesBytesAndRowsThatDoNotFitTheUnit) {
  const Bytes five(5);
  EXPECT_THROW(Compress(Scheme::kRle, five, UnitSize::kTwo), std::invalid_argument);
  EXPECT_THROW(Compress(Scheme::kNone, five, UnitSize::kFour), std::invalid_argument);
  const Bytes six(6);
  const std::vector<std::size_t> odd{3, 3};
  EXPECT_THROW(Compress(Scheme::kRle, six, UnitSize::kTwo, odd), std::invalid_argument);
  const std::vector<std::size_t> short_{2, 2};
  EXPECT_THROW(Compress(Scheme::kLz4, six, UnitSize::kTwo, short_), std::invalid_argument);
  EXPECT_NO_THROW(Compress(Scheme::kRle, six, UnitSize::kThree));
}

TEST(UnitSize, IsAByteUnderNineBitsElseAPixel) {
  for (const auto& [bits, unit] : {std::pair{1, UnitSize::kOne},
                                   {2, UnitSize::kOne},
                                   {4, UnitSize::kOne},
                                   {8, UnitSize::kOne},
                                   {16, UnitSize::kTwo},
                                   {24, UnitSize::kThree},
                                   {32, UnitSize::kFour}}) {
    EXPECT_EQ(UnitSizeForBits(bits), unit) << bits;
  }
  EXPECT_THROW(UnitSizeForBits(12), std::invalid_argument);
}

TEST(Scheme, IsNamedAsTheOptionTakesIt) {
  EXPECT_EQ(CompressionNamed("none"), Compression::kNone);
  EXPECT_EQ(CompressionNamed("rle"), Compression::kRle);
  EXPECT_EQ(CompressionNamed("packbits"), Compression::kPackBits);
  EXPECT_EQ(CompressionNamed("lz4"), Compression::kLz4);
  EXPECT_EQ(CompressionNamed("auto"), Compression::kAuto);
  EXPECT_EQ(CompressionNamed("LZ4"), std::nullopt);
  EXPECT_EQ(CompressionNamed(""), std::nullopt);
  for (const Scheme scheme : kSchemes) {
    EXPECT_NE(CompressionNamed(SchemeName(scheme)), std::nullopt);
  }
}

// The number a text declares is the one the decoder's header gives the firmware.
TEST(Scheme, NumbersAreTheDecodersOwn) {
  EXPECT_EQ(static_cast<int>(Scheme::kRle), DISPLAYTOOLS_COMPRESSION_RLE);
  EXPECT_EQ(static_cast<int>(Scheme::kPackBits), DISPLAYTOOLS_COMPRESSION_PACKBITS);
  EXPECT_EQ(static_cast<int>(Scheme::kLz4), DISPLAYTOOLS_COMPRESSION_LZ4);
}

std::vector<std::string> Lines(const std::vector<Definition>& definitions) {
  std::vector<std::string> lines;
  for (const Definition& d : definitions) {
    lines.push_back(d.name + " " + d.value + " /* " + d.comment + " */");
  }
  return lines;
}

TEST(Definitions, NameWhatTheDecoderCallNeeds) {
  const Bytes bytes = Repeated(12, Of({1, 2}));
  const std::vector<std::size_t> rows = EqualRows(3, 8);
  EXPECT_EQ(Lines(Definitions(Compress(Scheme::kRle, bytes, UnitSize::kTwo, rows), "logo")),
            (std::vector<std::string>{"logo_COMPRESSION 1 /* rle: displaytools_rle.h */",
                                      "logo_DECODED_SIZE 24 /* bytes once decoded */",
                                      "logo_UNIT 2 /* bytes a unit of rle */",
                                      "logo_ROW_COUNT 3 /* logo_rows holds one entry more */"}));
  EXPECT_EQ(Lines(Definitions(Compress(Scheme::kLz4, bytes, UnitSize::kTwo), "logo")),
            (std::vector<std::string>{"logo_COMPRESSION 3 /* lz4: displaytools_lz4.h */",
                                      "logo_DECODED_SIZE 24 /* bytes once decoded */"}));
  EXPECT_EQ(Lines(Definitions(Compress(Scheme::kNone, bytes, UnitSize::kTwo, rows), "logo")),
            (std::vector<std::string>{"logo_COMPRESSION 0 /* none: the bytes as they are */",
                                      "logo_DECODED_SIZE 24 /* bytes once decoded */"}));
  EXPECT_EQ(RowIndexName("logo"), "logo_rows");
}

// Every identifier of the decoders' headers that names them, as the files ship.
std::set<std::string> NamesInDecoderHeaders() {
  std::set<std::string> names;
  const std::regex identifier(R"(\b[A-Za-z_][A-Za-z0-9_]*\b)");
  for (const char* header :
       {"displaytools_rle.h", "displaytools_packbits.h", "displaytools_lz4.h"}) {
    std::ifstream in(std::string(DISPLAYTOOLS_DECODERS_DIR "/") + header);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_FALSE(text.empty()) << header;
    for (auto at = std::sregex_iterator(text.begin(), text.end(), identifier);
         at != std::sregex_iterator(); ++at) {
      const std::string name = at->str();
      // A file's name in a comment ("displaytools_rle.h") is no declaration.
      const auto after = static_cast<std::size_t>(at->position() + at->length());
      if (after < text.size() && text[after] == '.') continue;
      std::string lower = name;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (lower.starts_with("displaytools_")) names.insert(name);
    }
  }
  return names;
}

TEST(Definitions, KnowEveryNameTheDecodersHeadersTake) {
  const auto listed = DecoderNames();
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), NamesInDecoderHeaders());
  EXPECT_TRUE(IsDecoderName("DISPLAYTOOLS_RLE_H"));
  EXPECT_FALSE(IsDecoderName("displaytools_rle_decode_2"));
}

TEST(Decompress, RefusesARowTheIndexDoesNotHold) {
  const Bytes bytes = Repeated(8, Of({7}));
  const std::vector<std::size_t> rows = EqualRows(2, 4);
  const Compressed compressed = Compress(Scheme::kPackBits, bytes, UnitSize::kOne, rows);
  EXPECT_EQ(
      DecompressRow(Scheme::kPackBits, compressed.bytes, compressed.rowIndex, 1, 4, UnitSize::kOne),
      Repeated(4, Of({7})));
  EXPECT_EQ(
      DecompressRow(Scheme::kPackBits, compressed.bytes, compressed.rowIndex, 2, 4, UnitSize::kOne),
      std::nullopt);
  EXPECT_EQ(
      DecompressRow(Scheme::kPackBits, compressed.bytes, compressed.rowIndex, 1, 5, UnitSize::kOne),
      std::nullopt);
  EXPECT_EQ(Decompress(Scheme::kNone, bytes, 7, UnitSize::kOne), std::nullopt);
}

}  // namespace
}  // namespace compress
