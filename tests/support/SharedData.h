#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

/// The bytes of the file `name` in the shared real data: the folder SCORVANE_SHARED_DATA names, else
/// the one the build was configured with (the CMake cache variable of that name); none when the
/// folder does not hold the file, so the test or benchmark can skip.
[[nodiscard]] std::optional<std::string> sharedDataFile(std::string_view name);

} // namespace testing_support
