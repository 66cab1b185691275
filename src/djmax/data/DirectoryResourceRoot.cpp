/*
 * Serves resources from a directory on disk. A relative name is checked segment by segment, joined
 * to the directory and read whole as bytes.
 */
#include "djmax/data/DirectoryResourceRoot.h"

#include "core/Failure.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace djmax {
namespace {

constexpr const char* kEnvironmentVariable = "SCORVANE_RESOURCES";

// Shipped names come from the code, never from outside; still, a name that climbs out of
// the resource directory or is absolute is refused rather than followed.
bool staysInside(std::string_view relativePath)
{
    if (relativePath.empty() || relativePath.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    // The `<=` lets a trailing slash be seen: "licenses/" has 9 characters, the second pass starts
    // at 9, finds an empty segment and refuses the name. "songs.json" ends with start at 11, past
    // its size of 10.
    while (start <= relativePath.size()) {
        const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
        const std::string_view segment = relativePath.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

core::IoError missing(std::string_view relativePath)
{
    return core::IoError("Missing resource with path: " + std::string(relativePath), true);
}

} // namespace

DirectoryResourceRoot::DirectoryResourceRoot(std::string directory)
    : directory_(std::move(directory))
{
    // Trailing slashes go because pathOf adds its own; a lone "/" is kept.
    while (directory_.size() > 1 && directory_.back() == '/') {
        directory_.pop_back();
    }
}

std::string DirectoryResourceRoot::defaultDirectory()
{
    const char* configured = std::getenv(kEnvironmentVariable);
    // A variable that is set but empty counts as not set.
    if (configured != nullptr && *configured != '\0') {
        return configured;
    }
    return SCORVANE_RESOURCE_DIR;
}

std::string DirectoryResourceRoot::pathOf(std::string_view relativePath) const
{
    return directory_ + "/" + std::string(relativePath);
}

core::Bytes DirectoryResourceRoot::read(std::string_view relativePath) const
{
    if (!staysInside(relativePath)) {
        throw missing(relativePath);
    }
    const std::string path = pathOf(relativePath);
    std::error_code error;
    // With the error code, a failed lookup gives false instead of throwing, so it too is reported
    // as missing. Directories are refused here as well.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw missing(relativePath);
    }
    std::ifstream file(path, std::ios::binary);
    core::Bytes bytes;
    if (file) {
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Reached for a file that exists but cannot be read, hence a different error from missing().
    // An empty file passes and gives empty bytes.
    if (!file.is_open() || file.bad()) {
        throw core::IoError("Cannot read resource with path: " + std::string(relativePath), false);
    }
    return bytes;
}

} // namespace djmax
