// Replies of the price-history service: a history is 1 to 10000 points ascending by time, each
// amount the exact value of the reply's price in hundredths as an independent reading of its
// decimal text gives it, the service's low never above the lowest point; the history's cache file
// reads back as the history; failures are the ones named.
#include "FuzzTarget.h"
#include "Inputs.h"

#include "djmax/data/steam/SteamPriceHistory.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using core::json::Value;

constexpr std::size_t kReplyCap = 2'097'152;
constexpr std::int64_t kNow = 1'759'287'600'000;
constexpr std::int64_t kMaxAmount = 1'000'000'000'000;

/// A price text's exact value in hundredths when it is a whole number of hundredths within
/// 0..1e12: its digits with the point shifted two places, read as a decimal text; written apart
/// from the app's reading, by moving the point in the text itself.
std::optional<std::int64_t> hundredthsOf(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string digits;
    long long point = -1;
    std::size_t i = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            any = true;
        } else if (c == '.' && point < 0) {
            point = static_cast<long long>(digits.size());
        } else {
            break;
        }
    }
    if (!any) {
        return std::nullopt;
    }
    long long exponent = 0;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') {
            return std::nullopt;
        }
        std::string_view rest = text.substr(i + 1);
        bool minus = false;
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
            minus = rest.front() == '-';
            rest.remove_prefix(1);
        }
        if (rest.empty()) {
            return std::nullopt;
        }
        for (const char c : rest) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            // An exponent is a 32-bit number; past that the text is no price.
            exponent = exponent * 10 + (c - '0');
            if (exponent > (minus ? 2'147'483'648LL : 2'147'483'647LL)) {
                return std::nullopt;
            }
        }
        exponent = minus ? -exponent : exponent;
    }
    // The value is digits × 10^(exponent − fraction digits); in hundredths, 10^(that + 2).
    const long long fraction = point < 0 ? 0 : static_cast<long long>(digits.size()) - point;
    long long shift = exponent - fraction + 2;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) {
        return 0;
    }
    while (shift < 0) {
        if (digits.back() != '0') {
            return std::nullopt;
        }
        digits.pop_back();
        ++shift;
        if (digits.empty()) {
            return 0;
        }
    }
    if (static_cast<long long>(digits.size()) + shift > 13) {
        return std::nullopt;
    }
    digits.append(static_cast<std::size_t>(shift), '0');
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    if (negative || value > kMaxAmount) {
        return std::nullopt;
    }
    return value;
}

void checkAmounts(const Value& prices)
{
    for (const Value& element : prices.elements()) {
        const Value* price = element.isObject() ? element.find("price") : nullptr;
        if (price == nullptr) {
            continue;
        }
        const std::optional<std::string_view> text = core::json::primitiveContent(*price);
        const std::optional<std::int64_t> mine = text && !price->isNull() ? hundredthsOf(*text) : std::nullopt;
        fuzz::expect(djmax::parseHistoryAmount(price) == mine, "an amount is the price's exact value in hundredths");
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(price_history)
{
    std::optional<Value> reply;
    const std::string text = core::text::toValidUtf8(fuzz::expandRuns(fuzz::asText(input), kReplyCap));
    try {
        reply = core::json::parse(text);
    } catch (const core::json::JsonError&) {
        // Perhaps a cache file.
        try {
            const djmax::SteamPriceHistory cached = djmax::parseSteamPriceHistory(text);
            fuzz::expect(djmax::parseSteamPriceHistory(djmax::steamPriceHistoryJson(cached)) == cached,
                "a cached history reads back as written");
        } catch (const core::json::JsonError&) {
        }
        return;
    }
    if (const Value* result = reply->isObject() ? reply->find("result") : nullptr;
        result != nullptr && result->isObject()) {
        if (const Value* prices = result->find("prices"); prices != nullptr && prices->isArray()) {
            checkAmounts(*prices);
        }
    }
    for (const djmax::SteamRegion& region : djmax::STEAM_REGIONS) {
        djmax::SteamPriceHistory history;
        try {
            history = djmax::parseSteamHistory(*reply, 1'271'700, region.code, kNow);
        } catch (const core::InvalidArgument&) {
            continue;
        } catch (const core::InvalidState&) {
            continue;
        }
        fuzz::expect(!history.points.empty() && history.points.size() <= djmax::HISTORY_MAX_POINTS,
            "a history holds 1 to 10000 points");
        for (std::size_t i = 1; i < history.points.size(); ++i) {
            fuzz::expect(history.points[i - 1].at < history.points[i].at, "points ascend by time, one per time");
        }
        std::int64_t lowest = kMaxAmount;
        for (const djmax::SteamPricePoint& point : history.points) {
            fuzz::expect(point.at >= djmax::HISTORY_EARLIEST_AT && point.at <= kNow, "points lie in the past");
            fuzz::expect(point.amount >= 0 && point.amount <= kMaxAmount, "amounts are in range");
            fuzz::expect(point.discount >= 0 && point.discount <= 100, "discounts are percentages");
            lowest = std::min(lowest, point.amount);
        }
        fuzz::expect(!history.sourceLow || *history.sourceLow <= lowest, "the service's low is not above the lowest");
        fuzz::expect(history.currency == region.currency && history.region == region.code, "the region's currency");
        const std::string written = djmax::steamPriceHistoryJson(history);
        fuzz::expect(djmax::parseSteamPriceHistory(written) == history, "a history's cache file reads back");
        if (const auto quote = djmax::recentQuote(history, kNow)) {
            fuzz::expect(quote->final == history.points.back().amount && quote->source == "heybox",
                "the reference price is the newest point's");
        }
    }
}
