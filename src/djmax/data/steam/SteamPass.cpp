/*
 * Answers calendar questions about a pass season and converts seasons from and to JSON. The stored
 * dates stay text and are parsed on each question, so a malformed date surfaces there and not
 * while decoding. The end-day test, the day count and the countdown all build on effectiveEnd and
 * the Seoul date, which keeps them consistent.
 */
#include "djmax/data/steam/SteamPass.h"

#include "djmax/data/steam/SteamDataTexts.h"

#include "djmax/data/steam/SteamDates.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/json/Codec.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <limits>

namespace djmax {

// Seoul is nine hours ahead of UTC, so 15:00 UTC on 1 January is already 2 January here.
core::text::LocalDate seoulDate(std::int64_t epochMillis)
{
    return SEOUL().localDate(epochMillis);
}

core::text::LocalDate parseSteamDate(std::string_view text)
{
    if (const auto date = core::text::parseIsoDate(text)) {
        return *date;
    }
    // The rejected text may hold any bytes, so it is made valid UTF-8 for the message.
    throw core::InvalidArgument("Text '" + core::text::toValidUtf8(text) + "' is not an ISO date");
}

std::string SteamPass::effectiveEnd() const
{
    if (!endDate.empty()) {
        return endDate;
    }
    // A start of 2025-01-01 gives 2025-04-01. As the end day still runs, such a season covers 91
    // calendar dates.
    return parseSteamDate(startDate).plusDays(PASS_LENGTH_DAYS).toIsoText();
}

// A stored end date is shown unread, so malformed text passes through; without one, a malformed
// start date throws.
std::string SteamPass::dateRange() const
{
    return startDate + " — " + effectiveEnd();
}

bool SteamPass::hasEnded(std::int64_t now) const
{
    return seoulDate(now) > parseSteamDate(effectiveEnd());
}

std::int32_t SteamPass::daysLeft(std::int64_t now) const
{
    // With an end of 2025-04-01, 29 March in Seoul gives 3, 1 April gives 0 and 2 April gives -1,
    // the first day on which hasEnded is true.
    const std::int64_t days = parseSteamDate(effectiveEnd()).toEpochDay() - seoulDate(now).toEpochDay();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        days, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::string SteamPass::countdownText(std::int64_t now) const
{
    const std::int32_t days = daysLeft(now);
    const std::string head = "CLEAR PASS S" + core::decimalText(season);
    return texts::passCountdown(head, days);
}

std::string SteamPass::toString() const
{
    return "SteamPass(season=" + core::decimalText(season) + ", startDate=" + startDate + ", endDate=" + endDate
        + ", image=" + image + ", announcement=" + announcement + ", endAnnouncement=" + endAnnouncement
        + ", appId=" + core::decimalText(appId) + ")";
}

SteamPass decodeSteamPass(const core::json::Value& value)
{
    const core::json::ObjectReader r(value, "SteamPass");
    SteamPass pass;
    pass.season = r.required<std::int32_t>("season");
    pass.startDate = r.required<std::string>("startDate");
    pass.endDate = r.optional<std::string>("endDate", "");
    pass.image = r.optional<std::string>("image", "");
    pass.announcement = r.required<std::string>("announcement");
    pass.endAnnouncement = r.optional<std::string>("endAnnouncement", "");
    pass.appId = r.optional<std::int32_t>("appId", 0);
    return pass;
}

// Leaves out the fields that decodeSteamPass fills with the same defaults, so the two must change
// together.
void encodeSteamPass(core::json::ObjectWriter& writer, const SteamPass& pass)
{
    writer.field("season", pass.season);
    writer.field("startDate", pass.startDate);
    writer.fieldUnlessDefault("endDate", pass.endDate, std::string());
    writer.fieldUnlessDefault("image", pass.image, std::string());
    writer.field("announcement", pass.announcement);
    writer.fieldUnlessDefault("endAnnouncement", pass.endAnnouncement, std::string());
    writer.fieldUnlessDefault("appId", pass.appId, 0);
}

std::vector<SteamPass> decodeSteamPasses(std::string_view json)
{
    return core::json::decodeList(json, decodeSteamPass);
}

} // namespace djmax
