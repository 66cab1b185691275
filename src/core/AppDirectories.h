#pragma once

#include <string>
#include <string_view>

namespace core {

/// Directory code of the caches directory ($XDG_CACHE_HOME/<app id>).
inline constexpr unsigned kCachesDirectory = 13;

/// Directory code of the application-support directory ($XDG_DATA_HOME/<app id>).
inline constexpr unsigned kApplicationSupportDirectory = 14;

/// The app's folder for `code` (kCachesDirectory or kApplicationSupportDirectory), created with
/// its parents. The environment is read on every call. Throws MissingValue for any other code or
/// when no home directory is known, IoError when the folder cannot be created.
[[nodiscard]] std::string systemDirectory(unsigned code);

/// The application-support directory + "/private", created on every call with mode 0700
/// (an existing one is brought back to 0700). Throws InvalidState ("Check failed.") when that
/// fails. Desktop backups have no per-folder exclusion flag, so nothing else is marked.
[[nodiscard]] std::string appDataDirectory();

/// The path of `name` directly in the application-support directory, with exactly one "/"
/// between them; "/" inside `name` reaches into subfolders, which are not created here.
[[nodiscard]] std::string appDataPath(std::string_view name);

} // namespace core
