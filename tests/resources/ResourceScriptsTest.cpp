// Checks the compiled Windows resource scripts: what Explorer and the task bar
// show of panelcast and maskcraft comes from these records, and a wrong id or
// language in them goes unnoticed until someone looks at the file properties.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "IconDirectory.h"
#include "ResFile.h"
#include "VersionInfo.h"

namespace winres {
namespace {

// Read on the first call and kept until the program ends, so pointers from FindResource stay valid
// across the tests. If reading throws, the test that called fails and the next call tries again.
const std::vector<Resource>& Panelcast() {
  static const std::vector<Resource> resources = ReadResFile(PANELCAST_RES_PATH);
  return resources;
}

const std::vector<Resource>& Maskcraft() {
  static const std::vector<Resource> resources = ReadResFile(MASKCRAFT_RES_PATH);
  return resources;
}

std::vector<IconEntry> GroupEntries(const std::vector<Resource>& resources,
                                    const ResourceKey& group) {
  const Resource* directory = FindResource(resources, ResourceKey::Number(kRtGroupIcon), group);
  if (directory == nullptr) {
    // Records the failure without ending the test, as a function that returns a value cannot use
    // ASSERT. Callers that loop over the empty list check nothing more, but the test has already
    // failed.
    ADD_FAILURE() << "no icon group "
                  << (group.name.empty() ? std::to_string(group.id) : group.name);
    return {};
  }
  return ParseGroupIconDirectory(directory->data);
}

// Every entry of a group must name an RT_ICON of the size and depth it claims.
void ExpectImagesMatchEntries(const std::vector<Resource>& resources,
                              const std::vector<IconEntry>& entries) {
  for (const IconEntry& entry : entries) {
    SCOPED_TRACE("icon " + std::to_string(entry.idOrOffset));
    const Resource* image =
        FindResource(resources, ResourceKey::Number(kRtIcon),
                     ResourceKey::Number(static_cast<std::uint16_t>(entry.idOrOffset)));
    // Leaves only this helper, not the calling test, and the entries after this one go unchecked.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->data.size(), entry.bytes);
    const IconImageHeader header = ParseIconImageHeader(image->data);
    EXPECT_EQ(header.width, entry.width);
    // The image header counts the colour bitmap and the mask, so an entry of height 32 needs 64
    // here.
    EXPECT_EQ(header.height, 2 * entry.height);
    EXPECT_EQ(header.bitCount, entry.bitCount);
  }
}

VersionNode PanelcastVersion() {
  const Resource* version =
      FindResource(Panelcast(), ResourceKey::Number(kRtVersion), ResourceKey::Number(1));
  // Thrown because the function has to return a node; googletest reports the exception as a
  // failure of the calling test.
  if (version == nullptr) throw std::runtime_error("panelcast has no version resource 1");
  return ParseVersionInfo(version->data);
}

struct ExpectedIcon {
  std::uint32_t id;
  int size;
  int colours;
  int bitCount;
};

// In the order of the group's entries, since the test compares them position by position.
constexpr std::array<ExpectedIcon, 3> kPanelcastIcons{{
    {30001, 32, 2, 1},
    {30002, 32, 16, 4},
    {30003, 16, 16, 4},
}};

TEST(PanelcastResources, IconGroupOneListsThreeImagesByTheirIds) {
  const std::vector<IconEntry> entries = GroupEntries(Panelcast(), ResourceKey::Number(1));
  // Fatal, because the loop uses one index for both lists.
  ASSERT_EQ(entries.size(), kPanelcastIcons.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(entries[i].idOrOffset, kPanelcastIcons[i].id);
    EXPECT_EQ(entries[i].width, kPanelcastIcons[i].size);
    EXPECT_EQ(entries[i].height, kPanelcastIcons[i].size);
    EXPECT_EQ(entries[i].colourCount, kPanelcastIcons[i].colours);
    EXPECT_EQ(entries[i].planes, 1);
    EXPECT_EQ(entries[i].bitCount, kPanelcastIcons[i].bitCount);
  }
}

TEST(PanelcastResources, IconImagesAreWhatTheGroupSays) {
  ExpectImagesMatchEntries(Panelcast(), GroupEntries(Panelcast(), ResourceKey::Number(1)));
}

// The window icon comes from panelcast.ico, the executable's from the raw
// images: both must show the same pictures.
TEST(PanelcastResources, IcoFileHoldsTheSameImagesAsTheExecutable) {
  const std::vector<std::uint8_t> ico = ReadWholeFile(PANELCAST_ICO_PATH);
  const std::vector<IconEntry> fileEntries = ParseIcoFileDirectory(ico);
  const std::vector<IconEntry> groupEntries = GroupEntries(Panelcast(), ResourceKey::Number(1));
  // Images are paired by position, as the file's entries carry offsets and no ids. Both lists
  // therefore need the same length and the same order.
  ASSERT_EQ(fileEntries.size(), groupEntries.size());
  for (std::size_t i = 0; i < fileEntries.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const IconEntry& entry = fileEntries[i];
    // Widened before adding, so that on 64-bit systems a large offset and size cannot wrap around
    // and pass. The iterators below are valid only if this holds.
    ASSERT_LE(std::size_t{entry.idOrOffset} + entry.bytes, ico.size());
    const auto begin = ico.begin() + static_cast<std::ptrdiff_t>(entry.idOrOffset);
    const std::vector<std::uint8_t> fromFile(begin,
                                             begin + static_cast<std::ptrdiff_t>(entry.bytes));
    const Resource* image =
        FindResource(Panelcast(), ResourceKey::Number(kRtIcon),
                     ResourceKey::Number(static_cast<std::uint16_t>(groupEntries[i].idOrOffset)));
    ASSERT_NE(image, nullptr);
    // Compares the complete image, header and mask included, not just the visible pixels.
    EXPECT_EQ(fromFile, image->data);
  }
}

// Appends piece by piece: GCC 12 warns falsely of overlapping copies at -O3 when a
// literal is put in front of a temporary string.
std::string Dotted(const std::uint16_t (&parts)[4]) {
  std::string text = std::to_string(parts[0]);
  for (std::size_t i = 1; i < std::size(parts); ++i) {
    text += '.';
    text += std::to_string(parts[i]);
  }
  return text;
}

TEST(PanelcastResources, VersionNumbersAreTheProjects) {
  // The two texts are joined at compile time, so the macro has to be a string literal.
  SCOPED_TRACE("the project's version " DISPLAYTOOLS_VERSION);
  const VersionNode root = PanelcastVersion();
  EXPECT_EQ(root.key, "VS_VERSION_INFO");
  const FixedFileVersion fixed = ParseFixedFileInfo(root.value);
  // The fixed value that opens the binary part of a version resource; a mismatch means that the
  // numbers below were read from the wrong place.
  EXPECT_EQ(fixed.signature, 0xFEEF04BDu);
  // The file and product versions are stored separately, so each is compared on its own.
  EXPECT_EQ(Dotted(fixed.file), DISPLAYTOOLS_VERSION_FOUR_PARTS);
  EXPECT_EQ(Dotted(fixed.product), DISPLAYTOOLS_VERSION_FOUR_PARTS);
}

TEST(PanelcastResources, VersionTextsAreGermanUnicode) {
  const VersionNode root = PanelcastVersion();
  const VersionNode* strings = root.Child("StringFileInfo");
  ASSERT_NE(strings, nullptr);
  // The key is the language and the code page in hexadecimal: 0x0407 is German (Germany), and
  // 0x04B0 is 1200, which is UTF-16.
  const VersionNode* table = strings->Child("040704B0");
  ASSERT_NE(table, nullptr) << "no string table for German (Germany), code page 1200";
  const std::vector<std::pair<std::string, std::string>> expected{
      {"FileVersion", DISPLAYTOOLS_VERSION_TEXT},
      {"ProductVersion", DISPLAYTOOLS_VERSION_TEXT},
      {"InternalName", "panelcast"},
      {"OriginalFilename", "panelcast.exe"},
  };
  for (const auto& [key, text] : expected) {
    const VersionNode* value = table->Child(key);
    ASSERT_NE(value, nullptr) << key;
    // The text comparison alone would not show whether the entry is marked as text or as binary
    // data.
    EXPECT_TRUE(value->isText) << key;
    EXPECT_EQ(value->text, text) << key;
  }
}

TEST(PanelcastResources, TranslationIsGermanGermanyInCodePage1200) {
  const VersionNode root = PanelcastVersion();
  const VersionNode* variables = root.Child("VarFileInfo");
  ASSERT_NE(variables, nullptr);
  const VersionNode* translation = variables->Child("Translation");
  ASSERT_NE(translation, nullptr);
  // Two little-endian 16-bit values, 0x0407 and 0x04B0. They have to match the string table's key
  // "040704B0", since readers use this pair to find the table.
  const std::vector<std::uint8_t> germanUnicode{0x07, 0x04, 0xB0, 0x04};
  EXPECT_EQ(translation->value, germanUnicode);

  const Resource* version =
      FindResource(Panelcast(), ResourceKey::Number(kRtVersion), ResourceKey::Number(1));
  ASSERT_NE(version, nullptr);
  // The language of the resource record itself is stored apart from the translation inside the
  // version data, so one can be wrong while the other is right.
  EXPECT_EQ(version->language, 0x0407);
}

TEST(MaskcraftResources, MainIconIsOne32By32ImageOf16Colours) {
  // This group has a name instead of a number, and the comparison is case-sensitive.
  const std::vector<IconEntry> entries = GroupEntries(Maskcraft(), ResourceKey::Named("MAINICON"));
  // Fatal, because the checks below use the first entry.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].width, 32);
  EXPECT_EQ(entries[0].height, 32);
  EXPECT_EQ(entries[0].colourCount, 16);
  EXPECT_EQ(entries[0].bitCount, 4);
  // So far only the directory's claims were checked; this compares them with the image itself.
  ExpectImagesMatchEntries(Maskcraft(), entries);
}

}  // namespace
}  // namespace winres
