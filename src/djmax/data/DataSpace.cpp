/*
 * Maps a storage id to the places of its database and preference file. Each id is checked before
 * it becomes part of a path, and asking for the path of a named space also creates its directory.
 */
#include "djmax/data/DataSpace.h"

#include "djmax/data/AppDatabase.h"
#include "djmax/data/StorageId.h"

#include "core/AppDirectories.h"
#include "core/Failure.h"

#include <filesystem>
#include <system_error>

namespace djmax {

std::string accountDirectory(std::string_view storageId)
{
    core::require(matchesStorageIdPattern(storageId));
    std::string directory = core::appDataDirectory() + "/accounts/" + std::string(storageId);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // The error code decides, not the return value, which is also false when the directory already
    // exists.
    if (error) {
        throw core::IoError("Cannot create directory " + directory + ": " + error.message(), false);
    }
    return directory;
}

std::string databasePath(std::string_view storageId)
{
    core::require(isValidStorageId(storageId));
    return storageId.empty() ? core::appDataPath("djmax.db") : accountDirectory(storageId) + "/djmax.db";
}

std::string preferenceFilePath(std::string_view storageId)
{
    core::require(isValidStorageId(storageId));
    return storageId.empty() ? core::appDataPath("datastore/settings.preferences_pb")
                             : accountDirectory(storageId) + "/settings.preferences_pb";
}

std::unique_ptr<AppDatabase> createDatabase(std::string_view storageId)
{
    // The space's directory is created here already, by databasePath.
    return std::make_unique<AppDatabase>(databasePath(storageId));
}

} // namespace djmax
