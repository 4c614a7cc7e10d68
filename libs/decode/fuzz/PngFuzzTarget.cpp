// libFuzzer entry point: any byte string must be decoded or refused cleanly by the PNG
// reader, its regions alike (CornerFuzzing.h).
#include "decode/PngReader.h"
#include "decode/fuzz/CornerFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return corner_fuzzing::FuzzCorners(DecodePng, PictureFormat::kPng, data, size);
}
