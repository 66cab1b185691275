// Runs fuzz targets over seed files without libFuzzer, so that any compiler builds the targets and
// the test suite replays their seeds and the inputs of mended faults:
//   fuzz_seeds <target> <seed>...
// A seed is a file, a folder (every file below it) or "folder/*.ext" (the files below it with that
// extension). Seeds that do not exist are skipped: the shared data may be absent.
#include "FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fuzz {
namespace {

std::map<std::string, TargetFunction, std::less<>>& targets()
{
    static std::map<std::string, TargetFunction, std::less<>> registered;
    return registered;
}

void addFiles(const std::filesystem::path& folder, std::string_view extension, std::vector<std::filesystem::path>& out)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            out.push_back(entry.path());
        }
    }
}

std::vector<std::filesystem::path> seedFiles(std::string_view seed)
{
    std::vector<std::filesystem::path> files;
    std::filesystem::path path(seed);
    std::string extension;
    if (path.filename().string().starts_with("*.")) {
        extension = path.filename().string().substr(1);
        path = path.parent_path();
    }
    if (std::filesystem::is_directory(path)) {
        addFiles(path, extension, files);
    } else if (extension.empty() && std::filesystem::is_regular_file(path)) {
        files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

} // namespace

Registration::Registration(std::string_view name, TargetFunction run)
{
    targets().emplace(std::string(name), run);
}

} // namespace fuzz

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <target> <seed>...\n", argv[0]);
        return 2;
    }
    const auto target = fuzz::targets().find(std::string_view(argv[1]));
    if (target == fuzz::targets().end()) {
        std::fprintf(stderr, "no fuzz target named %s\n", argv[1]);
        return 2;
    }
    std::size_t runs = 0;
    for (int i = 2; i < argc; ++i) {
        for (const auto& file : fuzz::seedFiles(argv[i])) {
            const std::vector<std::uint8_t> bytes = fuzz::readFile(file);
            std::fprintf(stderr, "%s\n", file.c_str());
            target->second(bytes);
            ++runs;
        }
    }
    std::printf("%s: %zu seeds passed\n", argv[1], runs);
    return 0;
}
