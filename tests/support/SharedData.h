#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

/// Where the shared real data (copies of the archive service's public song database) is read from:
/// the folder SCORVANE_SHARED_DATA names when it is set, else the one the build was configured with
/// (the cache variable of the same name, by default the project's "../shared/data").
[[nodiscard]] std::filesystem::path sharedDataDirectory();

/// The bytes of the file `name` in the shared real data; none when the folder does not hold it, so
/// the test or benchmark can skip.
[[nodiscard]] std::optional<std::string> sharedDataFile(std::string_view name);

} // namespace testing_support
