// Replays inputs through a fuzz target's entry point without libFuzzer, as
// the ordinary test suite does: every file in the folders given (found
// findings under tests/fuzz-regressions/<target>/, the seed corpus), in the
// order of their names. A broken promise ends the process (fuzzcheck.h),
// after the name of the file it came from.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

std::vector<std::uint8_t> contentOf(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path folder(argv[i]);
        if (!std::filesystem::is_directory(folder)) {
            std::fprintf(stderr, "%s: no such folder\n", argv[i]);
            return 2;
        }
        for (const auto &entry : std::filesystem::directory_iterator(folder)) {
            // The folders' own notes are no inputs.
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.'
                && entry.path().extension() != ".md")
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path &file : files) {
        std::fprintf(stderr, "replaying %s\n", file.c_str());
        const std::vector<std::uint8_t> data = contentOf(file);
        LLVMFuzzerTestOneInput(data.data(), data.size());
    }
    std::printf("%zu inputs replayed\n", files.size());
    return 0;
}
