#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/TextSink.h"
#include "compress/Compress.h"
#include "formats/FormatText.h"

// The C texts of a compressed array (docs/formats.md#compressed-arrays): what convert
// writes where --compress is given, the bytes a scheme stores in place of the packed ones.

namespace compressed_text {

// The line that stands above a compressed array, naming the scheme taken (auto's choice
// too) and what it stores against what it decodes to: "/* compressed: lz4, 367 of 1024
// bytes */". stored counts the row index.
std::string CompressedComment(compress::Scheme scheme, std::size_t stored, std::size_t decoded,
                              std::string_view lineEnd);
std::string CompressedComment(const compress::Compressed& compressed, std::string_view lineEnd);

// The comment read back from a line (blanks around it allowed): nothing for any other line.
struct CommentFacts {
  compress::Scheme scheme = compress::Scheme::kNone;
  std::size_t stored = 0;
  std::size_t decoded = 0;
};
std::optional<CommentFacts> ReadCompressedComment(std::string_view line);

// "#define NAME_COMPRESSION 3 /* lz4: displaytools_lz4.h */" and the others of
// compress::Definitions, a line each.
std::string DefinitionLines(const compress::Compressed& compressed, std::string_view name,
                            std::string_view lineEnd);

// One compressed array as a declaration stands (formats::ArrayForm): the comment,
// NAME_WIDTH and NAME_HEIGHT, the definitions, "static const uint8_t NAME[n] = {", its
// bytes, "};", and with a row index NAME_rows the same way. An extern declaration has no
// values, a source file's definition no comment nor macros. False when the sink failed.
bool PutCompressedDeclaration(std::string_view name, int width, int height,
                              const compress::Compressed& compressed,
                              const formats::TextStyle& style,
                              const formats::ArrayPlacement& placement, formats::ArrayForm form,
                              TextSink& sink);

// One compressed array of a picture of several (docs/formats.md#several-arrays), whose
// NAME_WIDTH and NAME_HEIGHT stand once before them all: the comment, the definitions of
// the array name (logo_mask_COMPRESSION), the array and its row index.
bool PutCompressedBeside(std::string_view name, const compress::Compressed& compressed,
                         const formats::TextStyle& style, const formats::ArrayPlacement& placement,
                         formats::ArrayForm form, TextSink& sink);

// The plain C text: the comment, then the bytes as values of a byte each.
bool PutCompressedValues(const compress::Compressed& compressed, const formats::TextStyle& style,
                         TextSink& sink);

// The lines after a header's compressed arrays: NAME_COUNT, struct NAME_entry { name,
// width, height, data, size, compression } and the table NAME of them.
struct HeaderArray {
  std::string name;
  int width = 0;
  int height = 0;
  std::size_t size = 0;  // the data's bytes
  compress::Scheme scheme = compress::Scheme::kNone;
  std::string data{};  // the array the entry points to, when it is not name (NAME_bw)
};
std::string CompressedHeaderClosing(std::string_view name, std::span<const HeaderArray> arrays,
                                    const formats::TextStyle& style, formats::ArrayForm form);

}  // namespace compressed_text
