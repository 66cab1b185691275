#include "djmax/data/steam/PriceFeedDocument.h"

#include "djmax/data/steam/SteamDataTexts.h"

#include "djmax/data/steam/SteamAnswer.h"
#include "djmax/data/steam/SteamQuotes.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace djmax {

using core::json::Value;

namespace {

constexpr std::int64_t kGeneratedAhead = 300'000;
constexpr std::int64_t kGeneratedBehind = 86'400'000;
constexpr std::int64_t kObservedBehind = 3'600'000;

const Value& shaped(const Value& value, bool array, std::string_view key)
{
    if (array ? !value.isArray() : !value.isObject()) {
        throw core::json::JsonError(std::string("Expected ") + (array ? "an array" : "an object") + " for '"
            + std::string(key) + "' but found " + value.summary());
    }
    return value;
}

std::int64_t longMember(const Value& object, std::string_view key)
{
    const Value& value = requiredMember(object, key);
    const std::optional<std::int64_t> number = integerContent(value);
    if (!number) {
        throw core::NumberFormatError(
            "Field '" + std::string(key) + "' holds no whole number: " + core::text::toValidUtf8(value.summary()));
    }
    return *number;
}

} // namespace

SteamQuoteMap parsePriceDocument(
    const Value& root, std::span<const std::int32_t> ids, std::string_view region, std::int64_t now)
{
    const std::optional<std::string_view> currency = steamCurrency(region);
    core::require(currency.has_value());
    const Value* schema = member(root, "schema");
    core::require(schema != nullptr && core::json::parseWholeNumber(contentOf(*schema)) == 1);
    const Value* source = root.find("source");
    core::require(source != nullptr && contentOf(*source) == "steam-appdetails");
    const std::int64_t generatedAt = longMember(root, "generatedAt");
    core::require(generatedAt >= 1 && generatedAt <= now + kGeneratedAhead && generatedAt >= now - kGeneratedBehind);
    const Value& regions = shaped(requiredMember(root, "regions"), false, "regions");
    for (const core::json::Member& entry : regions.members()) {
        core::require(isSteamRegion(entry.key));
    }

    SteamQuoteMap quotes;
    const Value* regionObject = regions.find(region);
    if (regionObject == nullptr) {
        return quotes;
    }
    shaped(*regionObject, false, region);
    const Value* code = regionObject->find("currency");
    core::require(code != nullptr && contentOf(*code) == *currency);
    const std::int64_t observedAt = longMember(*regionObject, "observedAt");
    core::require(
        observedAt >= 1 && observedAt <= generatedAt && observedAt <= now && now - observedAt < kObservedBehind);
    const std::span<const Value> entries = shaped(requiredMember(*regionObject, "quotes"), true, "quotes").elements();
    core::require(entries.size() <= PRICE_DOCUMENT_MAX_QUOTES);

    const std::unordered_set<std::int32_t> requested(ids.begin(), ids.end());
    std::unordered_set<std::int32_t> seen;
    for (const Value& entry : entries) {
        shaped(entry, false, "quotes[]");
        const std::int64_t appId = longMember(entry, "appId");
        if (appId > std::numeric_limits<std::int32_t>::max() || appId < std::numeric_limits<std::int32_t>::min()) {
            throw core::NumberFormatError("Field 'appId' holds no 32-bit number");
        }
        const auto id = static_cast<std::int32_t>(appId);
        core::require(id >= 1);
        // A repeated id spoils the whole document, requested or not.
        core::require(seen.insert(id).second);
        if (!requested.contains(id)) {
            continue;
        }
        Value data = Value::object();
        data.set("price_overview", requiredMember(entry, "price_overview"));
        Value app = Value::object();
        app.set("success", Value::boolean(true));
        app.set("data", std::move(data));
        Value answer = Value::object();
        answer.set(appKey(id), std::move(app));
        const std::int32_t single[] { id };
        const SteamQuoteMap parsed = parseSteamQuotes(answer, single, region, observedAt);
        const SteamQuote* quote = parsed.find(id);
        if (quote == nullptr) {
            throw core::InvalidArgument(std::string(texts::kPriceCacheIncompatible));
        }
        quotes.insertOrAssign(id, *quote);
    }
    return quotes;
}

} // namespace djmax
