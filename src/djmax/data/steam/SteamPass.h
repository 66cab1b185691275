#pragma once

#include "core/json/Forward.h"
#include "core/text/LocalDate.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {

/// A season without an announced end lasts this many days from its start.
inline constexpr std::int32_t PASS_LENGTH_DAYS = 90;

/// One CLEAR PASS season. Every calendar question is answered on the calendar of Seoul, whatever
/// the device's zone. A date text that is not "yyyy-MM-dd" fails those questions with
/// InvalidArgument when they have to read it.
struct SteamPass {
    std::int32_t season = 0;
    /// First day, "yyyy-MM-dd".
    std::string startDate;
    /// Last day, "yyyy-MM-dd"; empty when not announced.
    std::string endDate;
    std::string image;
    std::string announcement;
    std::string endAnnouncement;
    /// A store app linked to the season; 0 for none.
    std::int32_t appId = 0;

    /// `endDate` as stored when not empty, else the start date plus 90 days.
    [[nodiscard]] std::string effectiveEnd() const;
    /// The stored start date, " — ", then the effective end.
    [[nodiscard]] std::string dateRange() const;
    /// True once the Seoul date of `now` is after the end day; the end day itself still runs.
    [[nodiscard]] bool hasEnded(std::int64_t now) const;
    /// Days from the Seoul date of `now` to the end day: 0 on it, negative after it; clamped to 32 bits.
    [[nodiscard]] std::int32_t daysLeft(std::int64_t now) const;
    /// "CLEAR PASS S12 还有 3 天结束", or "CLEAR PASS S12 今日结束" on the end day.
    [[nodiscard]] std::string countdownText(std::int64_t now) const;

    [[nodiscard]] std::string toString() const;
    [[nodiscard]] bool operator==(const SteamPass&) const = default;
};

/// The calendar date in Seoul at the instant `epochMillis` (floored for times before 1970).
[[nodiscard]] core::text::LocalDate seoulDate(std::int64_t epochMillis);

/// `text` read as "yyyy-MM-dd"; InvalidArgument when it is not such a date.
[[nodiscard]] core::text::LocalDate parseSteamDate(std::string_view text);

[[nodiscard]] SteamPass decodeSteamPass(const core::json::Value& value);
void encodeSteamPass(core::json::ObjectWriter& writer, const SteamPass& pass);

/// A JSON array of seasons, as the shipped "steam-passes.json" holds them.
[[nodiscard]] std::vector<SteamPass> decodeSteamPasses(std::string_view json);

} // namespace djmax
