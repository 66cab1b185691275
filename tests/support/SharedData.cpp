#include "support/SharedData.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testing_support {

std::filesystem::path sharedDataDirectory()
{
    const char* chosen = std::getenv("SCORVANE_SHARED_DATA");
    return chosen != nullptr ? std::filesystem::path(chosen) : std::filesystem::path(SCORVANE_SHARED_DATA_DIR);
}

std::optional<std::string> sharedDataFile(std::string_view name)
{
    std::ifstream file(sharedDataDirectory() / name, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace testing_support
