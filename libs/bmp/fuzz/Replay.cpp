// Runs the fuzz target over saved inputs without libFuzzer, so that a corpus
// or a crash file can be replayed under any compiler and sanitizer.
// Arguments: files, or folders whose files are all replayed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool ReplayFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "cannot read " << path << '\n';
    return false;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  return true;
}

bool ReplayPath(const std::filesystem::path& path, int& replayed) {
  if (!std::filesystem::is_directory(path)) {
    ++replayed;
    return ReplayFile(path);
  }
  bool ok = true;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    if (!entry.is_regular_file()) continue;
    ++replayed;
    ok = ReplayFile(entry.path()) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " FILE_OR_FOLDER...\n";
    return 2;
  }
  bool ok = true;
  int replayed = 0;
  for (int i = 1; i < argc; ++i) ok = ReplayPath(argv[i], replayed) && ok;
  std::cout << "replayed " << replayed << " inputs\n";
  return ok ? 0 : 1;
}
