#pragma once

#include "core/text/LocalDate.h"
#include "core/text/LocalDateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class BasicTimeZone;
U_NAMESPACE_END

namespace core::text {

/// A time zone of the ICU database with its full rules (daylight-saving time included).
/// Copies share one immutable ICU zone, so any thread may use them.
class Zone {
public:
    /// The zone named `id` ("Asia/Shanghai", "Asia/Seoul", "UTC"), or nothing when ICU does
    /// not know the name. Zones are built once per name and shared.
    [[nodiscard]] static std::optional<Zone> named(std::string_view id);

    /// The device's current zone, read afresh on every call: the TZ environment variable
    /// when it holds a zone name, else the system setting.
    [[nodiscard]] static Zone device();

    /// Coordinated Universal Time.
    [[nodiscard]] static Zone utc();

    /// The zone's ICU id ("Asia/Seoul").
    [[nodiscard]] std::string id() const;

    /// The offset from UTC, in milliseconds, in force at the instant.
    [[nodiscard]] std::int32_t offsetMillisAt(std::int64_t epochMillis) const;

    /// The wall-clock date and time at the instant. Milliseconds split by floor division,
    /// so −1 ms is 23:59:59.999 of the day before the epoch in UTC.
    [[nodiscard]] LocalDateTime localDateTime(std::int64_t epochMillis) const;

    /// The calendar date at the instant.
    [[nodiscard]] LocalDate localDate(std::int64_t epochMillis) const;

    /// The instant of a wall-clock time, to the millisecond. A time skipped by a forward
    /// shift is moved later by the shift's length; a time that occurs twice takes the
    /// earlier instant. Dates too far out for 64-bit milliseconds fail (InvalidArgument).
    [[nodiscard]] std::int64_t epochMillisOf(const LocalDateTime& time) const;

    /// The first instant of `date` (later than midnight when midnight is skipped).
    [[nodiscard]] std::int64_t startOfDay(const LocalDate& date) const;

    /// The ICU zone, for ICU formatters.
    [[nodiscard]] const icu::BasicTimeZone& icuZone() const { return *zone_; }

    /// True when both are the same shared ICU zone.
    [[nodiscard]] bool sameAs(const Zone& other) const { return zone_ == other.zone_; }

private:
    explicit Zone(std::shared_ptr<const icu::BasicTimeZone> zone)
        : zone_(std::move(zone))
    {
    }

    std::shared_ptr<const icu::BasicTimeZone> zone_;
};

} // namespace core::text
