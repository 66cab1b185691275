#include "core/UpdateInfo.h"

#include "core/DecimalText.h"
#include "core/TextHash.h"
#include "core/record/HashCode.h"

namespace core {

std::int32_t UpdateInfo::hashCode() const
{
    return HashCode()
        .add(schemaVersion)
        .add(textHash(packageName))
        .add(textHash(versionName))
        .add(versionCode)
        .add(minSdk)
        .add(textHash(apkName))
        .add(textHash(apkUrl))
        .add(sizeBytes)
        .add(textHash(sha256))
        .add(textHash(releaseNotes))
        .value();
}

std::string UpdateInfo::toString() const
{
    return "UpdateInfo(schemaVersion=" + decimalText(schemaVersion) + ", packageName=" + packageName
        + ", versionName=" + versionName + ", versionCode=" + decimalText(versionCode)
        + ", minSdk=" + decimalText(minSdk) + ", apkName=" + apkName + ", apkUrl=" + apkUrl
        + ", sizeBytes=" + decimalText(sizeBytes) + ", sha256=" + sha256 + ", releaseNotes=" + releaseNotes + ")";
}

} // namespace core
