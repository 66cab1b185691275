#include "core/UpdateInfo.h"

#include "core/DecimalText.h"
#include "core/TextHash.h"

namespace core {

std::int32_t UpdateInfo::hashCode() const
{
    std::uint32_t hash = static_cast<std::uint32_t>(schemaVersion);
    const auto add = [&hash](std::uint32_t part) { hash = hash * 31u + part; };
    const auto folded = [](std::int64_t value) {
        const auto bits = static_cast<std::uint64_t>(value);
        return static_cast<std::uint32_t>(bits ^ (bits >> 32));
    };
    add(static_cast<std::uint32_t>(textHash(packageName)));
    add(static_cast<std::uint32_t>(textHash(versionName)));
    add(folded(versionCode));
    add(static_cast<std::uint32_t>(minSdk));
    add(static_cast<std::uint32_t>(textHash(apkName)));
    add(static_cast<std::uint32_t>(textHash(apkUrl)));
    add(folded(sizeBytes));
    add(static_cast<std::uint32_t>(textHash(sha256)));
    add(static_cast<std::uint32_t>(textHash(releaseNotes)));
    return static_cast<std::int32_t>(hash);
}

std::string UpdateInfo::toString() const
{
    return "UpdateInfo(schemaVersion=" + decimalText(schemaVersion) + ", packageName=" + packageName
        + ", versionName=" + versionName + ", versionCode=" + decimalText(versionCode)
        + ", minSdk=" + decimalText(minSdk) + ", apkName=" + apkName + ", apkUrl=" + apkUrl
        + ", sizeBytes=" + decimalText(sizeBytes) + ", sha256=" + sha256 + ", releaseNotes=" + releaseNotes + ")";
}

} // namespace core
