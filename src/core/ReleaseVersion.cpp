#include "core/ReleaseVersion.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace core {

namespace {

// A decimal piece with an optional sign, as the version texts of other builds are read.
std::int32_t componentValue(std::string_view piece)
{
    if (piece.size() > 1 && piece.front() == '+') {
        piece.remove_prefix(1);
        if (piece.front() == '-') {
            return 0;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return error == std::errc() && end == piece.data() + piece.size() && !piece.empty() ? value : 0;
}

std::array<std::int32_t, 3> components(std::string_view version)
{
    std::array<std::int32_t, 3> values {};
    std::size_t start = 0;
    for (std::size_t index = 0; index < values.size() && start <= version.size(); ++index) {
        const std::size_t dot = version.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? version.size() : dot;
        values[index] = componentValue(version.substr(start, end - start));
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return values;
}

} // namespace

bool isNewerRelease(const ApplicationIdentity& app, const BrowserReleaseInfo& release)
{
    const std::array<std::int32_t, 3> offered = components(release.versionName);
    const std::array<std::int32_t, 3> running = components(app.versionName);
    for (std::size_t index = 0; index < offered.size(); ++index) {
        if (offered[index] != running[index]) {
            return offered[index] > running[index];
        }
    }
    return release.versionCode && *release.versionCode > app.versionCode;
}

} // namespace core
