#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace core {

/// A newer release that the user downloads in the browser.
struct BrowserReleaseInfo {
    /// Three dot-separated numbers.
    std::string versionName;
    /// The maker's download page.
    std::string pageUrl;
    /// At most 16384 UTF-16 units; may be empty.
    std::string releaseNotes;
    /// The release's build number.
    std::optional<std::int64_t> versionCode;

    friend bool operator==(const BrowserReleaseInfo&, const BrowserReleaseInfo&) = default;

    [[nodiscard]] std::int32_t hashCode() const;

    /// "BrowserReleaseInfo(versionName=…, pageUrl=…, releaseNotes=…, versionCode=…)", "null" when absent.
    [[nodiscard]] std::string toString() const;
};

} // namespace core
