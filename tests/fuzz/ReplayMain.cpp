// Runs a fuzz target once over files, without libFuzzer: the suite (and its sanitizer build)
// replays the seed corpora and the kept findings this way. Arguments are files or folders;
// "--ext .png" keeps only files of that extension in the folders that follow.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
namespace fs = std::filesystem;

void RunOne(const fs::path& file, int& count) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++count;
}
}  // namespace

int main(int argc, char** argv) {
    std::string ext;
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--ext" && i + 1 < argc) {
            ext = argv[++i];
            continue;
        }
        std::error_code ec;
        if (fs::is_directory(arg, ec)) {
            std::vector<fs::path> files;
            for (auto& e : fs::recursive_directory_iterator(arg, ec))
                if (e.is_regular_file() && (ext.empty() || e.path().extension() == ext)) files.push_back(e.path());
            std::sort(files.begin(), files.end());
            for (auto& f : files) RunOne(f, count);
        } else if (fs::is_regular_file(arg, ec)) {
            RunOne(arg, count);
        } else {
            std::fprintf(stderr, "%s: no such file or folder\n", arg.c_str());
            return 2;
        }
    }
    std::printf("%d inputs ran\n", count);
    return count > 0 ? 0 : 2;
}
