/*
 * Turns one store answer about a downloadable product into a refreshed copy of a record that is
 * already known. The answer first passes a chain of checks that throw, and only then is the known
 * record copied and its id, date, name and image overwritten, so a caller never receives a
 * half-updated product. Date text goes through a pattern, a month table and a calendar check, and
 * failing one of them gives an empty date, not an error.
 */
#include "djmax/data/steam/SteamProductDetails.h"

#include "djmax/data/steam/SteamAddressRules.h"
#include "djmax/data/steam/SteamAnswer.h"
#include "djmax/data/steam/SteamDates.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "core/text/LocalDate.h"
#include "core/text/Regex.h"

#include <charconv>

namespace djmax {
namespace {

// Hands back the same reference it was given, so a check can be wrapped around a lookup in one
// expression.
const core::json::Value& objectValue(const core::json::Value& value)
{
    if (!value.isObject()) {
        throw core::json::JsonError("Expected an object but found " + value.summary());
    }
    return value;
}

bool parsesFalse(const core::json::Value& value)
{
    return core::json::parseBoolean(contentOf(value)) == false;
}

std::string releaseDateOf(const core::json::Value& data)
{
    const core::json::Value* release = member(data, "release_date");
    if (release == nullptr) {
        return {};
    }
    // A missing release_date gives an empty date, but one that is present and not an object
    // throws.
    objectValue(*release);
    const core::json::Value* comingSoon = release->find("coming_soon");
    // A missing flag counts as not released: the date is used only when the answer says outright
    // that the product is out.
    if (comingSoon == nullptr || !parsesFalse(*comingSoon)) {
        return {};
    }
    const core::json::Value* date = release->find("date");
    return date == nullptr ? std::string() : parseReleaseDate(contentOf(*date));
}

} // namespace

std::string parseReleaseDate(std::string_view text)
{
    // The whole text must match, so words before or after a date make the result empty.
    const auto match = RELEASE_DATE_PATTERN().matchEntire(text);
    if (!match) {
        return {};
    }
    const std::optional<int> month = monthOfName(MONTH_SHORT_NAMES, *match->groups[2]);
    const std::string_view dayText = *match->groups[1];
    const std::string_view yearText = *match->groups[3];
    std::uint64_t day = 0;
    int year = 0;
    if (!month || std::from_chars(dayText.data(), dayText.data() + dayText.size(), day).ec != std::errc()
        || std::from_chars(yearText.data(), yearText.data() + yearText.size(), year).ec != std::errc()) {
        return {};
    }
    // The month's length depends on the year, so 29 Feb passes for 2024 and fails for 2023.
    // Checking here also keeps the narrowing cast below within range.
    if (day < 1 || day > static_cast<std::uint64_t>(core::text::daysInMonth(year, *month))) {
        return {};
    }
    return core::text::LocalDate { year, *month, static_cast<std::int32_t>(day) }.toIsoText();
}

SteamProduct parseSteamProduct(std::int32_t appId, const core::json::Value& answer, const SteamProduct& known,
    const std::vector<std::string>& imageHosts)
{
    const core::json::Value* entry = member(answer, appKey(appId));
    if (entry == nullptr) {
        throw core::InvalidState("missing product");
    }
    objectValue(*entry);
    const core::json::Value* success = entry->find("success");
    core::require(success != nullptr && core::json::parseBoolean(contentOf(*success)) == true);
    const core::json::Value& data = objectValue(requiredMember(*entry, "data"));
    const core::json::Value* type = data.find("type");
    core::require(type != nullptr && contentOf(*type) == "dlc");
    const core::json::Value* fullgame = data.find("fullgame");
    core::require(fullgame != nullptr);
    const core::json::Value* gameId = member(objectValue(*fullgame), "appid");
    // The parent game's id is compared as text, while steam_appid below is parsed and compared as
    // a number.
    core::require(gameId != nullptr && contentOf(*gameId) == appKey(STEAM_GAME_APP_ID));
    const core::json::Value* steamAppId = data.find("steam_appid");
    core::require(steamAppId != nullptr && core::json::parseInteger(contentOf(*steamAppId)) == appId);

    SteamProduct product = known;
    product.appId = appId;
    product.releaseDate = releaseDateOf(data);
    product.name = std::string(contentOf(requiredMember(data, "name")));
    const core::json::Value* header = data.find("header_image");
    const std::string image = header == nullptr ? std::string() : std::string(contentOf(*header));
    // A missing or refused address clears the image; the one in the known record is not kept as a
    // fallback.
    product.image = isAllowedSteamAddress(image, imageHosts) ? image : std::string();
    return product;
}

} // namespace djmax
