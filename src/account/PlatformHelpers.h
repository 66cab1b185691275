#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {
class AtomicDataFile;
}

namespace account {

// Small helpers that the account layer and the community features share. Intervals and deadlines
// read the monotonic time of the core::Clock that each service is given, so tests set it.

/// The instant `epochMillis` written with the ICU date pattern `pattern` ("yyyy-MM-dd HH:mm") in
/// the locale zh_CN and the zone Asia/Shanghai (the device's zone should ICU lack that name), so
/// community dates read the same on every device. Any thread.
[[nodiscard]] std::string formatShanghaiTime(std::int64_t epochMillis, std::string_view pattern);

/// Deletes the file at `path`; a missing file is no error. Throws core::IoError for any other
/// failure of the removal.
void deleteQuietly(const std::string& path);

/// The whole text of `file` when it holds at most `limit` bytes, ill-formed UTF-8 read as U+FFFD.
/// Throws core::IoError (not found) for a missing file, InvalidArgument("Failed requirement.") for
/// a larger one (also one that grew while it was read), and the read's own IoError.
[[nodiscard]] std::string readTextCapped(const core::AtomicDataFile& file, std::int32_t limit);

} // namespace account
