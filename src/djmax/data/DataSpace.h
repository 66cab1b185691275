#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace djmax {

class AppDatabase;

// Where the files of a local data space live. The space with the empty storage id keeps its files in
// the app's directories directly; every other space has "<app data directory>/accounts/<storageId>".

/// The directory of the data space `storageId`, created with its missing parents, without a trailing
/// "/". Throws InvalidArgument when the id does not match STORAGE_ID_PATTERN (the empty id does not),
/// before anything is created; IoError when the directory cannot be created.
[[nodiscard]] std::string accountDirectory(std::string_view storageId);

/// The database file of the data space: "djmax.db" in its directory, or directly in the
/// application-support directory for the empty id. Creates the space's directory.
[[nodiscard]] std::string databasePath(std::string_view storageId);

/// The preference file of the data space: "settings.preferences_pb" in its directory, or
/// "datastore/settings.preferences_pb" in the application-support directory for the empty id.
/// Creates the space's directory, but not the "datastore" folder.
[[nodiscard]] std::string preferenceFilePath(std::string_view storageId);

/// A database object for the data space's file; the file is opened by its first operation.
/// Throws InvalidArgument for an invalid storage id, before any path is built.
[[nodiscard]] std::unique_ptr<AppDatabase> createDatabase(std::string_view storageId);

} // namespace djmax
