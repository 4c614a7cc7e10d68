// libFuzzer entry point: any byte string must be decoded or refused cleanly by the WebP
// reader, its regions alike (CornerFuzzing.h).
#include "decode/WebpReader.h"
#include "decode/fuzz/CornerFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return corner_fuzzing::FuzzCorners(DecodeWebp, PictureFormat::kWebp, data, size);
}
