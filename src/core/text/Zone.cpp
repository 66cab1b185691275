#include "core/text/Zone.h"

#include "core/Failure.h"
#include "core/text/IcuStatus.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include <unicode/basictz.h>
#include <unicode/timezone.h>

namespace core::text {
namespace {

constexpr std::int64_t millisPerDay = 86'400'000;

std::shared_ptr<const icu::BasicTimeZone> adopt(icu::TimeZone* zone)
{
    if (zone == nullptr) {
        throw std::bad_alloc();
    }
    // ICU builds every zone as an OlsonTimeZone or SimpleTimeZone, both BasicTimeZone.
    auto* basic = dynamic_cast<icu::BasicTimeZone*>(zone);
    if (basic == nullptr) {
        delete zone;
        throw InvalidState("Unsupported time zone");
    }
    return std::shared_ptr<const icu::BasicTimeZone>(basic);
}

} // namespace

std::optional<Zone> Zone::named(std::string_view id)
{
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const icu::BasicTimeZone>, std::less<>> zones;
    const std::lock_guard lock(mutex);
    if (const auto found = zones.find(id); found != zones.end()) {
        return Zone(found->second);
    }
    auto zone = adopt(icu::TimeZone::createTimeZone(
        icu::UnicodeString::fromUTF8(icu::StringPiece(id.data(), static_cast<int32_t>(id.size())))));
    if (*zone == icu::TimeZone::getUnknown()) {
        return std::nullopt;
    }
    zones.emplace(std::string(id), zone);
    return Zone(std::move(zone));
}

Zone Zone::device()
{
    // ICU's detection reads TZ on each call but is costly, so the result is kept for as
    // long as TZ holds the same text. Without TZ ICU itself keeps the system zone.
    static std::mutex mutex;
    static std::optional<std::string> cachedTz;
    static std::shared_ptr<const icu::BasicTimeZone> cachedZone;
    const char* tz = std::getenv("TZ");
    const std::optional<std::string> currentTz = tz == nullptr ? std::nullopt : std::optional<std::string>(tz);
    const std::lock_guard lock(mutex);
    if (cachedZone == nullptr || cachedTz != currentTz) {
        cachedZone = adopt(icu::TimeZone::detectHostTimeZone());
        cachedTz = currentTz;
    }
    return Zone(cachedZone);
}

Zone Zone::utc()
{
    static const std::shared_ptr<const icu::BasicTimeZone> zone = adopt(icu::TimeZone::getGMT()->clone());
    return Zone(zone);
}

std::string Zone::id() const
{
    icu::UnicodeString id;
    std::string out;
    zone_->getID(id).toUTF8String(out);
    return out;
}

std::int32_t Zone::offsetMillisAt(std::int64_t epochMillis) const
{
    int32_t rawOffset = 0;
    int32_t dstOffset = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone_->getOffset(static_cast<UDate>(epochMillis), false, rawOffset, dstOffset, status);
    detail::throwIfFailed(status, "Time zone offset");
    return rawOffset + dstOffset;
}

LocalDateTime Zone::localDateTime(std::int64_t epochMillis) const
{
    // Split before adding the offset, so the sum cannot overflow near the 64-bit limits. The time of
    // day comes from the remainder: days × millisPerDay itself can pass the limits at their edges.
    std::int64_t days = detail::floorDiv(epochMillis, millisPerDay);
    std::int64_t millisOfDay = epochMillis % millisPerDay;
    if (millisOfDay < 0) {
        millisOfDay += millisPerDay;
    }
    millisOfDay += offsetMillisAt(epochMillis);
    const std::int64_t dayShift = detail::floorDiv(millisOfDay, millisPerDay);
    days += dayShift;
    millisOfDay -= dayShift * millisPerDay;
    LocalDateTime time;
    time.date = LocalDate::ofEpochDay(days);
    time.hour = static_cast<std::int32_t>(millisOfDay / 3'600'000);
    time.minute = static_cast<std::int32_t>(millisOfDay / 60'000 % 60);
    time.second = static_cast<std::int32_t>(millisOfDay / 1000 % 60);
    time.nanosecond = static_cast<std::int32_t>(millisOfDay % 1000 * 1'000'000);
    return time;
}

LocalDate Zone::localDate(std::int64_t epochMillis) const
{
    return localDateTime(epochMillis).date;
}

std::int64_t Zone::epochMillisOf(const LocalDateTime& time) const
{
    const std::int64_t millisOfDay
        = ((time.hour * 60LL + time.minute) * 60 + time.second) * 1000 + time.nanosecond / 1'000'000;
    std::int64_t localMillis = 0;
    require(!__builtin_mul_overflow(time.date.toEpochDay(), millisPerDay, &localMillis)
        && !__builtin_add_overflow(localMillis, millisOfDay, &localMillis));
    int32_t rawOffset = 0;
    int32_t dstOffset = 0;
    UErrorCode status = U_ZERO_ERROR;
    // "Former" reads a skipped time with the offset before the shift (so it lands after
    // the gap) and a repeated time with the earlier of its two offsets.
    zone_->getOffsetFromLocal(
        static_cast<UDate>(localMillis), UCAL_TZ_LOCAL_FORMER, UCAL_TZ_LOCAL_FORMER, rawOffset, dstOffset, status);
    detail::throwIfFailed(status, "Time zone offset");
    std::int64_t result = 0;
    require(!__builtin_sub_overflow(localMillis, static_cast<std::int64_t>(rawOffset) + dstOffset, &result));
    return result;
}

std::int64_t Zone::startOfDay(const LocalDate& date) const
{
    return epochMillisOf(LocalDateTime { date });
}

} // namespace core::text
