#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace djmax::ui::testing {

/// Sets the device zone (TZ) for one test and puts the old one back.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone)
    {
        if (const char* old = std::getenv("TZ")) {
            saved_ = old;
        }
        setenv("TZ", zone, 1);
    }
    ~ZoneGuard()
    {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    std::optional<std::string> saved_;
};

/// 2025-10-01T03:00:00Z, noon in Seoul.
inline constexpr std::int64_t kNow = 1'759'287'600'000;
inline constexpr std::int64_t kMinute = 60'000;
inline constexpr std::int64_t kHour = 60 * kMinute;
inline constexpr std::int64_t kDay = 24 * kHour;

} // namespace djmax::ui::testing
