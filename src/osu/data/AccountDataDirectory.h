#pragma once

#include <string>
#include <string_view>

namespace osu {

/// The directory of an account's osu! files, created with its parents: the app data directory
/// (the application-support directory's private folder) for the empty key, else its
/// "accounts/<key>", beside that data space's DJMAX files. A key other than 36 characters of
/// lower-case hexadecimal digits and dashes throws InvalidArgument before anything is created.
[[nodiscard]] std::string accountDataDirectory(std::string_view ownerKey);

} // namespace osu
