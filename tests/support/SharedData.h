#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

/// The bytes of the file `name` in the shared real data that SCORVANE_SHARED_DATA points at; none
/// when that is not set or does not hold the file, so the test can skip.
[[nodiscard]] std::optional<std::string> sharedDataFile(std::string_view name);

} // namespace testing_support
