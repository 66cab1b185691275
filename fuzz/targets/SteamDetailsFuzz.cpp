// Application details of the Steam store: a product's image is kept only when libcurl reads its
// address as https on one of the image hosts, the host the app checked; every quote's amounts and
// discount agree with an independent reading of the reply's digits and keep their rules; a
// release date is a real date or nothing; failures are the ones named.
#include "Digits.h"
#include "FuzzTarget.h"
#include "Inputs.h"
#include "TransportAddress.h"

#include "djmax/data/steam/SteamProductDetails.h"
#include "djmax/data/steam/SteamQuotes.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/Failure.h"
#include "core/UriParser.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "core/text/LocalDate.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using core::json::Value;

constexpr std::size_t kReplyCap = 2'097'152;
constexpr std::int64_t kNow = 1'759'287'600'000;

const std::vector<std::string>& imageHosts()
{
    static const std::vector<std::string> hosts { "shared.akamai.steamstatic.com", "cdn.fastly.steamstatic.com",
        "127.0.0.1", "[::1]" };
    return hosts;
}

std::optional<std::string> curlHost(const std::string& address)
{
    struct Release {
        void operator()(CURLU* url) const { curl_url_cleanup(url); }
    };
    const std::unique_ptr<CURLU, Release> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    char* scheme = nullptr;
    char* host = nullptr;
    std::optional<std::string> found;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK
        && curl_url_get(url.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && std::string_view(scheme) == "https") {
        found = host;
    }
    curl_free(scheme);
    curl_free(host);
    return found;
}

void checkImage(const std::string& image)
{
    if (image.empty()) {
        return;
    }
    const std::optional<core::UriParts> parts = core::parseUri(image);
    fuzz::expect(parts && parts->host, "a kept image address has a host");
    fuzz::expectTransportAgrees(image, *parts);
    const std::optional<std::string> host = curlHost(image);
    fuzz::expect(host.has_value(), "libcurl reads a kept image address as https");
    const bool listed = std::find(imageHosts().begin(), imageHosts().end(), *host) != imageHosts().end()
        || fuzz::sameIpv6(*host, "[::1]");
    fuzz::expect(listed, "libcurl reaches one of the image hosts");
}

void checkDate(const std::string& date)
{
    if (date.empty()) {
        return;
    }
    fuzz::expect(date.size() == 10 && date[4] == '-' && date[7] == '-', "a release date is yyyy-MM-dd");
    const auto year = fuzz::digitsValue(date.substr(0, 4));
    const auto month = fuzz::digitsValue(date.substr(5, 2));
    const auto day = fuzz::digitsValue(date.substr(8, 2));
    fuzz::expect(year && month && day && *month >= 1 && *month <= 12 && *day >= 1
            && *day <= core::text::daysInMonth(static_cast<int>(*year), static_cast<int>(*month)),
        "a release date is a real date");
}

std::optional<std::int64_t> digitsOf(const Value& price, std::string_view key)
{
    const Value* member = price.find(key);
    const std::optional<std::string_view> text = member ? core::json::primitiveContent(*member) : std::nullopt;
    return text && !member->isNull() ? fuzz::digitsValue(*text) : std::nullopt;
}

void checkQuotes(const Value& answer, const std::vector<std::int32_t>& ids)
{
    for (const djmax::SteamRegion& region : djmax::STEAM_REGIONS) {
        const djmax::SteamQuoteMap quotes = djmax::parseSteamQuotes(answer, ids, region.code, kNow);
        for (const std::int32_t id : ids) {
            const djmax::SteamQuote* quote = quotes.find(id);
            if (quote == nullptr) {
                continue;
            }
            const Value& price = *answer.find(std::to_string(id))->find("data")->find("price_overview");
            fuzz::expect(digitsOf(price, "initial") == quote->initial, "the price before discount reads as written");
            fuzz::expect(digitsOf(price, "final") == quote->final, "the price to pay reads as written");
            fuzz::expect(digitsOf(price, "discount_percent") == quote->discount, "the discount reads as written");
            fuzz::expect(quote->currency == region.currency, "a quote is in its region's currency");
            fuzz::expect(quote->final >= 0 && quote->final <= quote->initial, "a quote never pays more than before");
            fuzz::expect(quote->discount >= 0 && quote->discount <= 100, "a discount is a percentage");
            fuzz::expect(quote->discount == 0 || quote->final < quote->initial, "a discount lowers the price");
            fuzz::expect(quote->checkedAt == kNow && quote->observedAt == kNow && quote->source == "steam",
                "a quote is the store's, taken now");
        }
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(steam_details)
{
    std::optional<Value> answer;
    try {
        answer = core::json::parse(core::text::toValidUtf8(fuzz::expandRuns(fuzz::asText(input), kReplyCap)));
    } catch (const core::json::JsonError&) {
        return;
    }
    if (!answer->isObject()) {
        return;
    }
    std::vector<std::int32_t> ids;
    for (const core::json::Member& member : answer->members()) {
        const std::optional<std::int64_t> id = fuzz::digitsValue(member.key.view());
        if (id && *id > 0 && *id <= std::numeric_limits<std::int32_t>::max()
            && std::to_string(*id) == member.key.view()) {
            ids.push_back(static_cast<std::int32_t>(*id));
        }
    }
    djmax::SteamProduct known;
    known.code = "VL";
    known.aliases = { "V LIBERTY" };
    for (const std::int32_t id : ids) {
        try {
            const djmax::SteamProduct product = djmax::parseSteamProduct(id, *answer, known, imageHosts());
            fuzz::expect(product.appId == id && product.code == known.code && product.aliases == known.aliases
                    && product.kind == known.kind,
                "the store changes only what it describes");
            checkImage(product.image);
            checkDate(product.releaseDate);
        } catch (const core::InvalidArgument&) {
            // JsonError is one.
        } catch (const core::InvalidState&) {
        }
    }
    checkQuotes(*answer, ids);
}
