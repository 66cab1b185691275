#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// The running app's bundle identifier and version, as the build declares them.
struct ApplicationIdentity {
    std::string packageName;
    std::string versionName;
    /// The build number, at least 1.
    std::int64_t versionCode = 1;

    friend bool operator==(const ApplicationIdentity&, const ApplicationIdentity&) = default;

    [[nodiscard]] std::int32_t hashCode() const;

    /// "ApplicationIdentity(packageName=…, versionName=…, versionCode=…)".
    [[nodiscard]] std::string toString() const;

    /// The identity compiled into this build.
    [[nodiscard]] static ApplicationIdentity fromContext();

    /// The identity from raw bundle values, each absent when the bundle lacks it: the compiled-in
    /// bundle identifier stands in for a missing one, "0.0.0" for a missing short version, and
    /// the version code follows parseVersionCode.
    [[nodiscard]] static ApplicationIdentity fromBundleValues(std::optional<std::string_view> bundleIdentifier,
        std::optional<std::string_view> shortVersion, std::optional<std::string_view> bundleVersion);
};

/// "<product>/<version of this build>": how the app's own HTTP clients name themselves, so that
/// every User-Agent carries the one version the build declares.
[[nodiscard]] std::string productToken(std::string_view product);

/// A build number text as a version code: an optional sign and decimal digits only, fitting
/// 64 bits; anything else, and any value below 1, gives 1.
[[nodiscard]] std::int64_t parseVersionCode(std::optional<std::string_view> text);

} // namespace core

template <> struct std::hash<core::ApplicationIdentity> {
    std::size_t operator()(const core::ApplicationIdentity& identity) const noexcept
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(identity.hashCode()));
    }
};
