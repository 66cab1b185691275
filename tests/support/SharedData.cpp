#include "support/SharedData.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testing_support {

std::optional<std::string> sharedDataFile(std::string_view name)
{
    // ctest passes the folder in the environment; a benchmark started by hand finds the one the
    // build was configured with.
    const char* root = std::getenv("SCORVANE_SHARED_DATA");
    if (root == nullptr) {
        root = SCORVANE_SHARED_DATA_DEFAULT;
    }
    std::ifstream file(std::filesystem::path(root) / name, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace testing_support
