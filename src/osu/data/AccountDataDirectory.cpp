/*
 * Maps an owner key to a directory, checking the key before it becomes part of a path.
 */
#include "osu/data/AccountDataDirectory.h"

#include "core/AppDirectories.h"
#include "core/Failure.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace osu {

namespace {

// No slash or dot can pass, so a key stays a single path component under "accounts".
bool isAccountKey(std::string_view key)
{
    return key.size() == 36 && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'f') || (c >= '0' && c <= '9') || c == '-';
    });
}

} // namespace

std::string accountDataDirectory(std::string_view ownerKey)
{
    core::require(ownerKey.empty() || isAccountKey(ownerKey));
    const std::string base = core::appDataDirectory();
    if (ownerKey.empty()) {
        return base;
    }
    std::string directory = base + "/accounts/" + std::string(ownerKey);
    // A directory that already exists is no error here. The error_code overload reports failure
    // without throwing, so it can be turned into an IoError that names the path.
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw core::IoError("Cannot create directory " + directory + ": " + error.message(), false);
    }
    return directory;
}

} // namespace osu
