#include "core/ApplicationIdentity.h"

#include "core/BuildInfo.h"
#include "core/DecimalText.h"
#include "core/TextHash.h"
#include "core/record/HashCode.h"

#include <algorithm>
#include <charconv>

namespace core {

std::int32_t ApplicationIdentity::hashCode() const
{
    return HashCode().add(textHash(packageName)).add(textHash(versionName)).add(versionCode).value();
}

std::string ApplicationIdentity::toString() const
{
    return "ApplicationIdentity(packageName=" + packageName + ", versionName=" + versionName
        + ", versionCode=" + decimalText(versionCode) + ")";
}

ApplicationIdentity ApplicationIdentity::fromContext()
{
    return fromBundleValues(build::kBundleIdentifier, build::kVersionName, build::kBuildNumber);
}

ApplicationIdentity ApplicationIdentity::fromBundleValues(std::optional<std::string_view> bundleIdentifier,
    std::optional<std::string_view> shortVersion, std::optional<std::string_view> bundleVersion)
{
    return ApplicationIdentity {
        .packageName = std::string(bundleIdentifier.value_or(build::kBundleIdentifier)),
        .versionName = std::string(shortVersion.value_or("0.0.0")),
        .versionCode = parseVersionCode(bundleVersion),
    };
}

std::string productToken(std::string_view product)
{
    return std::string(product) + "/" + std::string(build::kVersionName);
}

std::int64_t parseVersionCode(std::optional<std::string_view> text)
{
    if (!text) {
        return 1;
    }
    std::string_view digits = *text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        // Every well-formed negative value and "-0" end up below 1 anyway.
        if (digits.front() == '-') {
            return 1;
        }
        digits.remove_prefix(1);
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 1;
    }
    std::int64_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || value < 1) {
        return 1;
    }
    return value;
}

} // namespace core
