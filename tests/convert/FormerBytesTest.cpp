// Every option set that convert took before the table of options refuses what does not
// apply must still give the same bytes. The sizes and FNV-1a hashes below are those of
// the texts the converter wrote before (without the made-by line, whose version and
// paths are the command's), of two of the project's own pictures: a PNG with every alpha
// and panelcast's sample BMP. The last, scaled and placed or of --frames, are those of
// the converter before the scaling and the frames became rows of the table; the
// compressed ones those of the converter before it compressed several arrays a picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "convert/Convert.h"
#include "convert/ConvertFrames.h"
#include "decode/DecodePicture.h"
#include "decode/PictureFrames.h"
#include "rgb565/DefaultBackground.h"
#include "words/ConvertOptionWords.h"

namespace {

enum Picture { kAlpha, kSunflower };

struct FormerText {
  Picture picture;
  std::vector<std::string> options;
  std::uint64_t hash;
  std::size_t size;
};

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3u;
  }
  return hash;
}

const char* PathOf(Picture picture) {
  return picture == kAlpha ? DISPLAYTOOLS_ALPHA_PICTURE : DISPLAYTOOLS_SAMPLE_PICTURE;
}

DecodedPicture Decoded(Picture picture) {
  const char* path = PathOf(picture);
  auto decoded = DecodePictureFile(path, kWholePicture);
  EXPECT_TRUE(std::holds_alternative<DecodedPicture>(decoded)) << path;
  auto* read = std::get_if<DecodedPicture>(&decoded);
  return read != nullptr ? std::move(*read) : DecodedPicture();
}

// The text the command line writes after its made-by line for one picture.
std::string TextOf(const DecodedPicture& picture, Picture which,
                   const convert_options::ConvertOptions& options) {
  const std::string fileName = which == kAlpha ? "alpha.png" : "sun_flower.bmp";
  if (options.frames) {
    auto frames = DecodePictureFramesFile(PathOf(which), kWholePicture, *options.frames);
    const auto* read = std::get_if<std::vector<PictureFrame>>(&frames);
    if (read == nullptr) return "no frames";
    return ConvertedFrames(*read, fileName, options, kStandardButtonFace);
  }
  if (!options.header.empty()) {
    const NamedPicture named{fileName, &picture};
    return ConvertedHeader({&named, 1}, options, kStandardButtonFace);
  }
  return ConvertedText(picture, options, kStandardButtonFace);
}

const std::vector<FormerText> kFormerTexts{
    {kAlpha, {"--format", "mono"}, 0x8FFBDB62D1B2F593u, 1440},
    {kSunflower, {"--format", "mono"}, 0xA6AE4B8681AEC04Du, 17952},
    {kAlpha, {"--format", "mono", "--layout", "columns"}, 0xB47F3CDCCA1B9904u, 1440},
    {kSunflower, {"--format", "mono", "--layout", "columns"}, 0x929BBAF25E5F4D20u, 17424},
    {kAlpha,
     {"--format", "mono", "--layout", "columns", "--bit-order", "lsb"},
     0xCA36251E6F85BA4Fu,
     1440},
    {kSunflower,
     {"--format", "mono", "--layout", "columns", "--bit-order", "lsb"},
     0x3CDD3A11023779F1u,
     17424},
    {kAlpha, {"--format", "mono", "--layout", "pages"}, 0x2B8970775EEE4C8Bu, 1440},
    {kSunflower, {"--format", "mono", "--layout", "pages"}, 0x74A839D04791152Du, 17424},
    {kAlpha,
     {"--format", "mono", "--bit-order", "lsb", "--threshold", "90"},
     0xA649FD316F5A7D53u,
     1440},
    {kSunflower,
     {"--format", "mono", "--bit-order", "lsb", "--threshold", "90"},
     0x8E58929DF96C6EF9u,
     17952},
    {kAlpha,
     {"--format", "mono", "--invert", "--dither", "floyd-steinberg"},
     0xA9EF783E8DC6A120u,
     1440},
    {kSunflower,
     {"--format", "mono", "--invert", "--dither", "floyd-steinberg"},
     0xAC58379E816CAD0Bu,
     17952},
    {kAlpha,
     {"--format", "mono", "--dither", "atkinson", "--threshold", "150"},
     0x85A62C800638259Bu,
     1440},
    {kSunflower,
     {"--format", "mono", "--dither", "atkinson", "--threshold", "150"},
     0x384BAD5831FDC9B1u,
     17952},
    {kAlpha,
     {"--format", "mono", "--dither", "ordered", "--layout", "pages"},
     0x68D9238CE3E0E782u,
     1440},
    {kSunflower,
     {"--format", "mono", "--dither", "ordered", "--layout", "pages"},
     0x70200179167E6D89u,
     17424},
    {kAlpha, {"--set", "nonwhite"}, 0x3C6E662B7142A637u, 1440},
    {kSunflower, {"--set", "nonwhite"}, 0xEDBEE9F1D88E0C37u, 17952},
    {kAlpha, {"--set", "nonwhite", "--invert", "--layout", "columns"}, 0xC6A51A22E0F2B6B7u, 1440},
    {kSunflower,
     {"--set", "nonwhite", "--invert", "--layout", "columns"},
     0xFFA06A9EFF222CA5u,
     17424},
    {kAlpha,
     {"--set", "nonwhite", "--set", "threshold", "--threshold", "200"},
     0xC91812A8B65BEA7Cu,
     1440},
    {kSunflower,
     {"--set", "nonwhite", "--set", "threshold", "--threshold", "200"},
     0x56D6D66051ED5593u,
     17952},
    {kAlpha, {"--set", "nonwhite", "--dither", "none"}, 0x3C6E662B7142A637u, 1440},
    {kSunflower, {"--set", "nonwhite", "--dither", "none"}, 0xEDBEE9F1D88E0C37u, 17952},
    {kAlpha, {"--format", "grey2"}, 0x207E469DC0566A56u, 2880},
    {kSunflower, {"--format", "grey2"}, 0x28137CCD5D59C5BBu, 34848},
    {kAlpha,
     {"--format", "grey2", "--layout", "pages", "--dither", "atkinson", "--rotate", "180"},
     0x1871AD9D486770DFu,
     2880},
    {kSunflower,
     {"--format", "grey2", "--layout", "pages", "--dither", "atkinson", "--rotate", "180"},
     0x6C9E744F8F62849Au,
     34848},
    {kAlpha, {"--format", "grey2", "--bit-order", "lsb", "--invert"}, 0x0A5777132B40B010u, 2880},
    {kSunflower,
     {"--format", "grey2", "--bit-order", "lsb", "--invert"},
     0xEF3C108B524F342Cu,
     34848},
    {kAlpha,
     {"--format", "grey4", "--layout", "columns", "--bit-order", "lsb", "--dither", "ordered",
      "--crlf"},
     0x192DC2CEB300B822u,
     5820},
    {kSunflower,
     {"--format", "grey4", "--layout", "columns", "--bit-order", "lsb", "--dither", "ordered",
      "--crlf"},
     0x968184B8EE1EDA15u,
     70422},
    {kAlpha,
     {"--format", "grey4", "--layout", "pages", "--invert", "--binary"},
     0xBAA6264546750F52u,
     960},
    {kSunflower,
     {"--format", "grey4", "--layout", "pages", "--invert", "--binary"},
     0xAF8CB4418941CEFDu,
     11616},
    {kAlpha,
     {"--format", "grey4", "--dither", "floyd-steinberg", "--values-per-line", "7"},
     0x9D961210FE50738Eu,
     5760},
    {kSunflower,
     {"--format", "grey4", "--dither", "floyd-steinberg", "--values-per-line", "7"},
     0x064BB8C7211D3FD8u,
     69696},
    {kAlpha,
     {"--format", "grey8", "--dither", "floyd-steinberg", "--flip", "v", "--declare", "picture"},
     0xCA94D218113BC850u,
     11919},
    {kSunflower,
     {"--format", "grey8", "--dither", "floyd-steinberg", "--flip", "v", "--declare", "picture"},
     0x672C54B103DB286Au,
     142458},
    {kAlpha, {"--format", "grey8", "--layout", "columns", "--invert"}, 0x26C0016B90241407u, 11520},
    {kSunflower,
     {"--format", "grey8", "--layout", "columns", "--invert"},
     0xF416AD63576C4A1Bu,
     139392},
    {kAlpha, {"--format", "rgb332"}, 0xF303FFE1A75DDBE3u, 11520},
    {kSunflower, {"--format", "rgb332"}, 0xB4C5AB7FFBEEA615u, 139392},
    {kAlpha,
     {"--format", "rgb332", "--layout", "columns", "--rotate", "90", "--binary"},
     0xA49B34F6E08D8CD1u,
     1920},
    {kSunflower,
     {"--format", "rgb332", "--layout", "columns", "--rotate", "90", "--binary"},
     0xB475FE0109C2D9DEu,
     23232},
    {kAlpha,
     {"--format", "rgb444", "--byte-order", "big", "--size", "40x30", "--background", "123456"},
     0x89D8A0D23CE0BB27u,
     9600},
    {kSunflower,
     {"--format", "rgb444", "--byte-order", "big", "--size", "40x30", "--background", "123456"},
     0xF2EF1FC2D212731Au,
     9600},
    {kAlpha, {"--format", "rgb444", "--layout", "columns"}, 0x22FD29BD72D45D65u, 15360},
    {kSunflower, {"--format", "rgb444", "--layout", "columns"}, 0xA752774A0911EF54u, 185856},
    {kAlpha, {"--format", "rgb565"}, 0xB44FF1B24C0469ECu, 15360},
    {kSunflower, {"--format", "rgb565"}, 0x1C3853B5A8FDD617u, 185856},
    {kAlpha, {"--format", "rgb565", "--byte-order", "big"}, 0xDDF36AA1860BD644u, 15360},
    {kSunflower, {"--format", "rgb565", "--byte-order", "big"}, 0x0D3BE3865AB95BBFu, 185856},
    {kAlpha,
     {"--format", "rgb565", "--layout", "columns", "--values-per-line", "9", "--declare", "icon"},
     0xBE166BE6ECC0FDACu,
     15933},
    {kSunflower,
     {"--format", "rgb565", "--layout", "columns", "--values-per-line", "9", "--declare", "icon"},
     0xD96EB31512A39403u,
     191168},
    {kAlpha,
     {"--format", "rgb565", "--array-type", "u8", "--declare", "icon"},
     0xC156827EE9BCF97Eu,
     23664},
    {kSunflower,
     {"--format", "rgb565", "--array-type", "u8", "--declare", "icon"},
     0xFD6BB532926A1488u,
     284739},
    {kAlpha,
     {"--format", "rgb565", "--header", "set", "--attribute", "PROGMEM", "--section", ".rodata",
      "--align", "4"},
     0xCA0DAF552AE78B55u,
     16012},
    {kSunflower,
     {"--format", "rgb565", "--header", "set", "--attribute", "PROGMEM", "--section", ".rodata",
      "--align", "4"},
     0xCDB03B87A85EC7B2u,
     189202},
    {kAlpha, {"--format", "rgb666"}, 0x14D2B1E5213087A2u, 34560},
    {kSunflower, {"--format", "rgb666"}, 0x871650D9C20252D6u, 418176},
    {kAlpha, {"--format", "rgb666", "--byte-order", "big", "--binary"}, 0x89A9AF0F7B3F8EC1u, 5760},
    {kSunflower,
     {"--format", "rgb666", "--byte-order", "big", "--binary"},
     0xF2665F4186E8D1C9u,
     69696},
    {kAlpha,
     {"--format", "rgb888", "--layout", "columns", "--flip", "h"},
     0x96A8E99D4B815D9Bu,
     34560},
    {kSunflower,
     {"--format", "rgb888", "--layout", "columns", "--flip", "h"},
     0x6C3DF8055318B1BDu,
     418176},
    {kAlpha,
     {"--format", "rgb888", "--byte-order", "big", "--rotate", "270"},
     0x14CB954AA83ABD0Fu,
     34560},
    {kSunflower,
     {"--format", "rgb888", "--byte-order", "big", "--rotate", "270"},
     0xE89E38531B743C25u,
     418176},
    {kAlpha, {"--format", "argb8888"}, 0x1F918AAAAB724C47u, 23040},
    {kSunflower, {"--format", "argb8888"}, 0xB81E705E2F1FAA9Du, 278784},
    {kAlpha,
     {"--format", "argb8888", "--byte-order", "big", "--flip", "h", "--crlf"},
     0x1124830353793C3Du,
     23160},
    {kSunflower,
     {"--format", "argb8888", "--byte-order", "big", "--flip", "h", "--crlf"},
     0xD5C00D7CA3FB16F3u,
     280236},
    {kAlpha,
     {"--format", "argb8888", "--layout", "columns", "--array-type", "u8", "--declare", "a"},
     0x0FA21827DCFBF5F7u,
     47169},
    {kSunflower,
     {"--format", "argb8888", "--layout", "columns", "--array-type", "u8", "--declare", "a"},
     0xADD1E703DA00D5B0u,
     569316},
    {kAlpha, {"--preset", "ssd1306"}, 0x5B17AA130FDA4359u, 6144},
    {kSunflower, {"--preset", "ssd1306"}, 0xFCC50AF1A919C8C2u, 6144},
    {kAlpha,
     {"--preset", "ssd1306", "--dither", "floyd-steinberg", "--rotate", "90"},
     0xAAAFE0FAC8583E5Au,
     6144},
    {kSunflower,
     {"--preset", "ssd1306", "--dither", "floyd-steinberg", "--rotate", "90"},
     0x6A137CADCE3FAC4Au,
     6144},
    {kAlpha, {"--preset", "ssd1306", "--size", "128x32", "--invert"}, 0x33F93B72B720DBE3u, 3072},
    {kSunflower,
     {"--preset", "ssd1306", "--size", "128x32", "--invert"},
     0x39EFAF17833838B2u,
     3072},
    {kAlpha, {"--preset", "xbm"}, 0x28BC439375642712u, 1564},
    {kSunflower, {"--preset", "xbm"}, 0xE761ECC76C484022u, 18422},
    {kAlpha,
     {"--preset", "xbm", "--declare", "dot", "--size", "20x20", "--threshold", "100"},
     0x6402DC4A1ECC146Eu,
     450},
    {kSunflower,
     {"--preset", "xbm", "--declare", "dot", "--size", "20x20", "--threshold", "100"},
     0x4986A82D9BA78A6Bu,
     450},
    {kAlpha,
     {"--preset", "xbm", "--invert", "--crlf", "--values-per-line", "12"},
     0x285851B392C01F12u,
     1598},
    {kSunflower,
     {"--preset", "xbm", "--invert", "--crlf", "--values-per-line", "12"},
     0xEC2284CE1FC3C181u,
     18802},
    {kAlpha, {"--preset", "rgb565-spi"}, 0xDDF36AA1860BD644u, 15360},
    {kSunflower, {"--preset", "rgb565-spi"}, 0x0D3BE3865AB95BBFu, 185856},
    {kAlpha,
     {"--preset", "rgb565-spi", "--size", "240x320", "--declare", "splash"},
     0x424B88F2AD97A862u,
     624158},
    {kSunflower,
     {"--preset", "rgb565-spi", "--size", "240x320", "--declare", "splash"},
     0x871737FDA9D724ABu,
     624158},
    {kAlpha, {"--preset", "rgb888"}, 0x2A23CF089909F3DFu, 34560},
    {kSunflower, {"--preset", "rgb888"}, 0xEA5CD397D8650EF5u, 418176},
    {kAlpha, {"--preset", "maskcraft"}, 0xF0CBC1676EAAA3A3u, 1508},
    {kSunflower, {"--preset", "maskcraft"}, 0x4B32F186437065A7u, 1508},
    {kAlpha, {"--preset", "maskcraft", "--crlf"}, 0x2B7F5D0C93B7009Bu, 1542},
    {kSunflower, {"--preset", "maskcraft", "--crlf"}, 0x9E20919AC4765297u, 1542},
    {kAlpha, {"--invert", "--preset", "maskcraft"}, 0xF0CBC1676EAAA3A3u, 1508},
    {kSunflower, {"--invert", "--preset", "maskcraft"}, 0x4B32F186437065A7u, 1508},
    {kAlpha, {"--preset", "panelcast"}, 0xE52709461B3276E5u, 164186},
    {kSunflower, {"--preset", "panelcast"}, 0xBBD322F4162BD756u, 164186},
    {kAlpha, {"--preset", "panelcast", "--background", "000000"}, 0xA9AEDE5605A646FCu, 164186},
    {kSunflower, {"--preset", "panelcast", "--background", "000000"}, 0xBBD322F4162BD756u, 164186},
    {kAlpha, {"--preset", "panelcast", "--no-companion"}, 0xE52709461B3276E5u, 164186},
    {kSunflower, {"--preset", "panelcast", "--no-companion"}, 0xBBD322F4162BD756u, 164186},
    {kAlpha, {"--preset", "maskcraft", "--preset", "rgb888"}, 0x2A23CF089909F3DFu, 34560},
    {kSunflower, {"--preset", "maskcraft", "--preset", "rgb888"}, 0xEA5CD397D8650EF5u, 418176},
    {kAlpha,
     {"--layout", "pages", "--size", "20x13", "--dither", "atkinson"},
     0xDB46BD56BCE4BC4Cu,
     240},
    {kSunflower,
     {"--layout", "pages", "--size", "20x13", "--dither", "atkinson"},
     0x9DD14FD71E993736u,
     240},
    {kAlpha,
     {"--layout", "columns", "--bit-order", "lsb", "--invert", "--rotate", "270"},
     0x086E2F7B8C76327Au,
     1440},
    {kSunflower,
     {"--layout", "columns", "--bit-order", "lsb", "--invert", "--rotate", "270"},
     0x8006F19F6934D1BBu,
     17952},
    {kAlpha, {"--set", "nonwhite", "--flip", "h", "--binary"}, 0x223995D44C4552F5u, 240},
    {kSunflower, {"--set", "nonwhite", "--flip", "h", "--binary"}, 0x3D4788C33C8ED6E5u, 2992},
    {kAlpha,
     {"--threshold", "60", "--dither", "ordered", "--values-per-line", "5"},
     0xAECCC48BB89F07BFu,
     1440},
    {kSunflower,
     {"--threshold", "60", "--dither", "ordered", "--values-per-line", "5"},
     0xFB002ADA5A1E615Eu,
     17952},
    {kAlpha,
     {"--size", "64x64", "--background", "FF0000", "--format", "rgb565"},
     0x705C3BBC698240BBu,
     32768},
    {kSunflower,
     {"--size", "64x64", "--background", "FF0000", "--format", "rgb565"},
     0x016FC3D64B35C843u,
     32768},
    {kAlpha,
     {"--size", "10x5", "--format", "grey4", "--flip", "h", "--flip", "v"},
     0x902665EA4AC63CFFu,
     150},
    {kSunflower,
     {"--size", "10x5", "--format", "grey4", "--flip", "h", "--flip", "v"},
     0x01B0BBCB904A746Cu,
     150},
    {kAlpha,
     {"--format", "mono", "--header", "icons", "--array-type", "u8"},
     0x4B5D46C585BF8531u,
     1821},
    {kSunflower,
     {"--format", "mono", "--header", "icons", "--array-type", "u8"},
     0x41EA36BB85669087u,
     18707},
    {kAlpha,
     {"--format", "rgb565", "--size", "40x30", "--resize", "fit", "--anchor", "center"},
     0x039D161191C1BE63u,
     9600},
    {kSunflower,
     {"--format", "grey4", "--size", "64x48", "--resize", "fill", "--filter", "nearest", "--anchor",
      "bottom-right"},
     0x7F5E13418375F303u,
     9216},
    {kSunflower,
     {"--preset", "ssd1306", "--resize", "fit", "--anchor", "center", "--dither", "atkinson"},
     0x26005D4756EEFCABu,
     6144},
    {kAlpha,
     {"--preset", "xbm", "--size", "33x17", "--resize", "stretch"},
     0xC9D53FF1A35E6C9Au,
     616},
    {kAlpha,
     {"--format", "argb8888", "--size", "20x20", "--anchor", "right", "--binary"},
     0x13AA97AB2B6CE14Bu,
     1600},
    {kSunflower,
     {"--format", "mono", "--frames", "all", "--declare", "walk"},
     0x8A444BAFE1FC8E63u,
     18729},
    {kAlpha, {"--format", "rgb332", "--frames", "1"}, 0x337FC9D50821B34Du, 11537},
    {kAlpha, {"--format", "grey8", "--frames", "1-1", "--binary"}, 0x024B5A28F91CEE2Bu, 1920},
    {kSunflower,
     {"--format", "rgb565", "--size", "16x16", "--resize", "fit", "--frames", "all", "--header",
      "clip"},
     0xD1DC9D6B269F5118u,
     2510},
    // One compressed array, as the converter wrote it before several could be.
    {kAlpha, {"--format", "mono", "--compress", "rle"}, 0xD0F2A96901337F6Fu, 303},
    {kSunflower,
     {"--format", "rgb565", "--compress", "lz4", "--declare", "px", "--row-index"},
     0x741FEF7F48C9D528u,
     188923},
    {kSunflower,
     {"--format", "grey4", "--layout", "columns", "--compress", "packbits", "--header", "set"},
     0x54C98179F621B2F1u,
     57396},
    {kAlpha,
     {"--format", "argb8888", "--alpha", "keep", "--compress", "auto", "--declare", "a"},
     0x81EF2A222C30E25Bu,
     47080},
    {kSunflower,
     {"--format", "mono", "--layout", "pages", "--compress", "rle", "--binary"},
     0x061817DC8131364Du,
     853},
    {kAlpha,
     {"--format", "rgb565", "--compress", "auto", "--header", "set", "--row-index"},
     0x700AB0C5ED22370Bu,
     15606},
};

TEST(FormerOptions, GiveTheBytesTheyGaveBefore) {
  const DecodedPicture pictures[] = {Decoded(kAlpha), Decoded(kSunflower)};
  for (const FormerText& former : kFormerTexts) {
    std::string what = former.picture == kAlpha ? "alpha.png" : "sun_flower.bmp";
    for (const std::string& option : former.options) what.append(" ").append(option);
    const auto read = convert_options::ReadConvertOptions(former.options);
    if (const auto* fault = std::get_if<convert_options::OptionFault>(&read)) {
      ADD_FAILURE() << what << ": " << OptionFaultText(*fault);
      continue;
    }
    const std::string text = TextOf(pictures[former.picture], former.picture,
                                    std::get<convert_options::ConvertOptions>(read));
    EXPECT_EQ(text.size(), former.size) << what;
    EXPECT_EQ(Fnv1a(text), former.hash) << what;
  }
}

// argb8888's alpha was always FF: --alpha composed, its default, names what it was.
TEST(FormerOptions, GiveTheSameBytesWithTheirDefaultAlphaNamed) {
  const DecodedPicture pictures[] = {Decoded(kAlpha), Decoded(kSunflower)};
  int named = 0;
  for (const FormerText& former : kFormerTexts) {
    if (former.options.size() < 2 || former.options[1] != "argb8888") continue;
    std::vector<std::string> options = former.options;
    options.insert(options.begin() + 2, {"--alpha", "composed"});
    const auto read = convert_options::ReadConvertOptions(options);
    ASSERT_TRUE(std::holds_alternative<convert_options::ConvertOptions>(read));
    const std::string text = TextOf(pictures[former.picture], former.picture,
                                    std::get<convert_options::ConvertOptions>(read));
    EXPECT_EQ(Fnv1a(text), former.hash) << options.back();
    ++named;
  }
  EXPECT_GT(named, 0);
}

}  // namespace
