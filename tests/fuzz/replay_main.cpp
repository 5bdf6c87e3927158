// Runs a fuzz target once on each seed of its corpus, for the regular test
// run: a seed that makes the target abort or a sanitizer complain fails the
// test, and the seed's name is the last line printed before it.
//
//   TARGET_replay CORPUS-DIRECTORY

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined by the targets that prepare something once.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

struct Seed {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Every file of the directory, in name order; read before the target may
// change the current directory.
std::vector<Seed> readSeeds(const std::filesystem::path& directory) {
    std::vector<Seed> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.push_back(
            {entry.path().filename().string(),
             std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    std::sort(seeds.begin(), seeds.end(), [](const Seed& a, const Seed& b) { return a.name < b.name; });
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-DIRECTORY\n", argv[0]);
        return 2;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(argv[1], error)) {
        std::fprintf(stderr, "%s: no corpus directory %s\n", argv[0], argv[1]);
        return 2;
    }
    const std::vector<Seed> seeds = readSeeds(argv[1]);
    if (seeds.empty()) {
        std::fprintf(stderr, "%s: the corpus %s holds no seeds\n", argv[0], argv[1]);
        return 1;
    }
    if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
    for (const Seed& seed : seeds) {
        std::printf("seed %s (%zu bytes)\n", seed.name.c_str(), seed.bytes.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(seed.bytes.data(), seed.bytes.size());
    }
    std::printf("%zu seeds replayed\n", seeds.size());
    return 0;
}
