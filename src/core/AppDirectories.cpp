#include "core/AppDirectories.h"

#include "core/BuildInfo.h"
#include "core/Failure.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace core {

namespace {

std::string homeDirectory()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return home;
    }
    // Services started without a login environment may lack HOME; the password database knows it.
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        return found->pw_dir;
    }
    throw MissingValue();
}

// The XDG base directory rules: a relative value is invalid and ignored, as is an empty one.
std::string baseDirectory(const char* variable, std::string_view defaultUnderHome)
{
    std::string base;
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        base = value;
    } else {
        base = homeDirectory() + "/" + std::string(defaultUnderHome);
    }
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base;
}

} // namespace

std::string systemDirectory(unsigned code)
{
    std::string base;
    switch (code) {
    case kCachesDirectory:
        base = baseDirectory("XDG_CACHE_HOME", ".cache");
        break;
    case kApplicationSupportDirectory:
        base = baseDirectory("XDG_DATA_HOME", ".local/share");
        break;
    default:
        throw MissingValue();
    }
    std::string directory = base + "/" + std::string(build::kBundleIdentifier);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw IoError("Cannot create directory " + directory + ": " + error.message(), false);
    }
    return directory;
}

std::string appDataDirectory()
{
    std::string directory = systemDirectory(kApplicationSupportDirectory) + "/private";
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        throw InvalidState();
    }
    struct stat status { };
    check(::stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode));
    // The umask may have narrowed the mode, or an older folder may be wider; private means 0700.
    if ((status.st_mode & 07777) != 0700) {
        check(::chmod(directory.c_str(), 0700) == 0);
    }
    return directory;
}

std::string appDataPath(std::string_view name)
{
    // systemDirectory never ends in "/", so only the name's side needs trimming.
    const std::size_t start = name.find_first_not_of('/');
    const std::string_view relative = start == std::string_view::npos ? std::string_view() : name.substr(start);
    return systemDirectory(kApplicationSupportDirectory) + "/" + std::string(relative);
}

} // namespace core
