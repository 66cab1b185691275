#include "DemoArt.h"
#include "DemoJson.h"
#include "DemoServices.h"
#include "DemoSteamCatalog.h"

#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/data/steam/SteamProductDetails.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/text/LocalDate.h"
#include "support/FakeSteamNews.h"
#include "support/FakeSteamStore.h"

#include <array>
#include <memory>
#include <string>

namespace demo {

namespace {

// Store headers are 460 × 215.
constexpr std::int32_t kHeaderWidth = 460;
constexpr std::int32_t kHeaderHeight = 215;
constexpr std::int64_t kSecondsPerDay = 86'400;
// Announcements come out at 10:00 in Seoul, 01:00 UTC.
constexpr std::int64_t kMorningInSeoul = 3'600;

constexpr std::array<std::string_view, 12> kMonths { "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December" };

std::string headerPath(std::int32_t appId)
{
    return "/steam/apps/" + std::to_string(appId) + "/header.jpg";
}

/// "12 Mar, 2020", as the store writes a release date.
std::string storeDate(const core::text::LocalDate& date)
{
    return std::to_string(date.day) + " " + std::string(kMonths[date.month - 1].substr(0, 3)) + ", "
        + std::to_string(date.year);
}

std::string productJson(const djmax::SteamProduct& product, const DemoPrice& price, const std::string& storeOrigin)
{
    const std::optional<core::text::LocalDate> released = core::text::parseIsoDate(product.releaseDate);
    const std::string release = released ? R"({"coming_soon":false,"date":)" + jsonText(storeDate(*released)) + "}"
                                         : std::string(R"({"coming_soon":true,"date":"Coming soon"})");
    const std::string id = std::to_string(product.appId);
    return R"({"success":true,"data":{"type":"dlc","name":)" + jsonText(product.name) + R"(,"steam_appid":)" + id
        + R"(,"is_free":false,"fullgame":{"appid":")" + std::to_string(djmax::STEAM_GAME_APP_ID)
        + R"(","name":"DJMAX RESPECT V"},"release_date":)" + release + R"(,"header_image":)"
        + jsonText(storeOrigin + headerPath(product.appId)) + R"(,"packages":[)"
        + std::to_string(product.appId + 100'000) + R"(],"price_overview":)" + price.overviewJson() + "}}";
}

std::string gameJson(const DemoSteamCatalog& catalog)
{
    std::string dlc;
    for (const djmax::SteamProduct& product : catalog.products()) {
        appendItem(dlc, std::to_string(product.appId));
    }
    return R"({"success":true,"data":{"type":"game","name":"DJMAX RESPECT V","steam_appid":)"
        + std::to_string(djmax::STEAM_GAME_APP_ID) + R"(,"dlc":[)" + dlc + "]}}";
}

/// `value` in decimal with leading zeros up to `width` digits.
std::string padded(std::int32_t value, std::size_t width)
{
    std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

/// "24th", "1st", "22nd", "13th".
std::string ordinal(std::int32_t day)
{
    const bool teen = day % 100 >= 11 && day % 100 <= 13;
    const std::int32_t last = day % 10;
    const char* suffix = teen ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return std::to_string(day) + suffix;
}

std::string newsItem(int id, const std::string& title, const std::string& contents, std::int64_t date)
{
    return R"({"gid":")" + std::to_string(id) + R"(","title":)" + jsonText(title)
        + R"(,"url":"https://store.steampowered.com/news/app/960170","is_external_url":false,"author":"DJMAX RESPECT V","contents":)"
        + jsonText(contents) + R"(,"feedlabel":"Community Announcements","date":)" + std::to_string(date)
        + R"(,"feedname":"steam_community_announcements","feed_type":1,"appid":960170})";
}

/// Newest first, as the Web API lists them: the update that opened the known season, which the
/// app takes as the season running, then the end announcement of the season before it.
std::string newsItems(const DemoSteamCatalog& catalog)
{
    const std::optional<djmax::SteamPass> known = catalog.knownSeason();
    if (!known) {
        return "[]";
    }
    const core::text::LocalDate start = djmax::parseSteamDate(known->startDate);
    const std::string stamp = padded(start.year, 4) + "." + padded(start.month, 2) + "." + padded(start.day, 2);
    const std::string season = std::to_string(known->season);
    std::string items = newsItem(5000 + known->season, "Clear Pass Season " + season + " Update (" + stamp + ")",
        "[p]CLEAR PASS : SEASON " + season
            + " is now on sale. Clear the season's missions to unlock its tracks and titles.[/p]",
        start.toEpochDay() * kSecondsPerDay + kMorningInSeoul);
    for (const djmax::SteamPass& earlier : catalog.passes()) {
        if (earlier.season != known->season - 1 || earlier.endDate.empty()) {
            continue;
        }
        const core::text::LocalDate end = djmax::parseSteamDate(earlier.endDate);
        const std::string number = std::to_string(earlier.season);
        appendItem(items,
            newsItem(5000 + earlier.season, "Clear Pass Season " + number + " Schedule",
                "[p]Season " + number + " of DJMAX RESPECT V will conclude on " + std::string(kMonths[end.month - 1])
                    + " " + ordinal(end.day) + ", " + std::to_string(end.year) + " at 23:59 (KST).[/p]",
                end.plusDays(-7).toEpochDay() * kSecondsPerDay + kMorningInSeoul));
    }
    return "[" + items + "]";
}

} // namespace

void registerSteamServices(DemoServices& services)
{
    const DemoSteamCatalog catalog { djmax::DirectoryResourceRoot(djmax::DirectoryResourceRoot::defaultDirectory()) };
    auto& store = services.keep(std::make_unique<testing_support::FakeSteamStore>());
    const std::string origin = store.server().baseUrl();
    for (const djmax::SteamRegion& region : djmax::STEAM_REGIONS) {
        const std::string code(region.code);
        store.setApp(djmax::STEAM_GAME_APP_ID, code, gameJson(catalog));
        for (const djmax::SteamProduct& product : catalog.products()) {
            if (const std::optional<DemoPrice> price = catalog.storePrice(product.appId, code)) {
                store.setApp(product.appId, code, productJson(product, *price, origin));
            }
        }
    }
    for (const djmax::SteamProduct& product : catalog.products()) {
        store.server().on(
            "GET", headerPath(product.appId), [appId = product.appId](const testing_support::RecordedRequest&) {
                return testing_support::Reply { 200, { { "Content-Type", "image/png" } },
                    core::textOf(demoPicture(kHeaderWidth, kHeaderHeight, static_cast<std::uint32_t>(appId))) };
            });
    }
    services.note("Steam store: " + std::to_string(catalog.products().size())
        + " products of the shipped index in six regions, with deals that differ by region");
    services.set("SCORVANE_STEAM_STORE_ORIGIN", origin);

    auto& news = services.keep(std::make_unique<testing_support::FakeSteamNews>());
    news.setItems(newsItems(catalog));
    services.note("Steam news: the update that opened CLEAR PASS season " + std::to_string(catalog.index().season));
    services.set("SCORVANE_STEAM_API_ORIGIN", news.server().baseUrl());
}

} // namespace demo
