// SPDX-License-Identifier: MIT
// The fuzzer's target run over files, without libFuzzer: each argument is a seed, or a folder of
// them, and each seed is one input, read whole. The suite replays the corpus this way with the
// project's own compiler, so that a change that breaks a seed's invariants fails there and not
// only in a fuzzing run. A broken invariant aborts with the fuzzer's own report.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

void replay(const std::filesystem::path &seed)
{
    std::ifstream in(seed, std::ios::binary);
    const std::vector<std::uint8_t> bytes {std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

} // namespace

int main(int argc, char **argv)
{
    std::size_t count = 0;
    for (int k = 1; k < argc; ++k) {
        const std::filesystem::path path(argv[k]);
        if (!std::filesystem::is_directory(path)) {
            replay(path);
            ++count;
            continue;
        }
        for (const auto &entry : std::filesystem::directory_iterator(path)) {
            if (entry.is_regular_file()) {
                replay(entry.path());
                ++count;
            }
        }
    }
    std::printf("%zu seeds replayed\n", count);
    // No seed at all is a broken test, not a pass.
    return count > 0 ? 0 : 1;
}
