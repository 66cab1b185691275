#pragma once

#include <cstdint>
#include <string>

namespace core {

/// A downloadable installation package, for builds that install updates themselves. The desktop
/// checker only offers the download page, so its states never hold one.
struct UpdateInfo {
    std::int32_t schemaVersion = 0;
    std::string packageName;
    std::string versionName;
    std::int64_t versionCode = 0;
    std::int32_t minSdk = 0;
    std::string apkName;
    std::string apkUrl;
    std::int64_t sizeBytes = 0;
    std::string sha256;
    std::string releaseNotes;

    friend bool operator==(const UpdateInfo&, const UpdateInfo&) = default;

    [[nodiscard]] std::int32_t hashCode() const;

    /// "UpdateInfo(schemaVersion=…, packageName=…, …, releaseNotes=…)".
    [[nodiscard]] std::string toString() const;
};

} // namespace core
