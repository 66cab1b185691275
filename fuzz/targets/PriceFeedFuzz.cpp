// The maker's price document: judged at its own generation time, a document gives quotes whose
// amounts and discounts agree with an independent reading of the digits of their entries, each
// observed when its region was, or fails with the failures it names; asking for fewer apps gives
// the same quotes of those apps.
#include "Digits.h"
#include "FuzzTarget.h"
#include "Inputs.h"

#include "djmax/data/steam/PriceFeedDocument.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "core/text/Utf8.h"

#include <optional>
#include <vector>

namespace {

using core::json::Value;

// The price document's body cap.
constexpr std::size_t kDocumentCap = 524'288;

std::optional<std::int64_t> digitsOf(const Value* object, std::string_view key)
{
    const Value* member = object != nullptr && object->isObject() ? object->find(key) : nullptr;
    const std::optional<std::string_view> text = member ? core::json::primitiveContent(*member) : std::nullopt;
    return text && !member->isNull() ? fuzz::digitsValue(*text) : std::nullopt;
}

std::optional<djmax::SteamQuoteMap> quotesOf(
    const Value& root, const std::vector<std::int32_t>& ids, std::string_view region, std::int64_t now)
{
    try {
        return djmax::parsePriceDocument(root, ids, region, now);
    } catch (const core::InvalidArgument&) {
        // JsonError and the document's own refusals are ones.
    } catch (const core::NumberFormatError&) {
    }
    return std::nullopt;
}

/// The entry of app `id` in `quotes`, the first of that id.
const Value* entryOf(const Value& quotes, std::int32_t id)
{
    for (const Value& entry : quotes.elements()) {
        if (digitsOf(&entry, "appId") == id) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

SCORVANE_FUZZ_TARGET(price_feed)
{
    std::optional<Value> root;
    try {
        root = core::json::parse(core::text::toValidUtf8(fuzz::expandRuns(fuzz::asText(input), kDocumentCap)));
    } catch (const core::json::JsonError&) {
        return;
    }
    if (!root->isObject()) {
        return;
    }
    // Judged when it was generated, so the freshness rules let the rest be read.
    const std::int64_t now = digitsOf(&*root, "generatedAt").value_or(1'759'287'600'000);
    const Value* regions = root->find("regions");
    for (const djmax::SteamRegion& region : djmax::STEAM_REGIONS) {
        const Value* regionObject = regions != nullptr && regions->isObject() ? regions->find(region.code) : nullptr;
        const Value* entries
            = regionObject != nullptr && regionObject->isObject() ? regionObject->find("quotes") : nullptr;
        std::vector<std::int32_t> ids;
        if (entries != nullptr && entries->isArray()) {
            for (const Value& entry : entries->elements()) {
                const std::optional<std::int64_t> id = digitsOf(&entry, "appId");
                if (id && *id >= 1 && *id <= std::numeric_limits<std::int32_t>::max()) {
                    ids.push_back(static_cast<std::int32_t>(*id));
                }
            }
        }
        const std::optional<djmax::SteamQuoteMap> quotes = quotesOf(*root, ids, region.code, now);
        if (!quotes) {
            continue;
        }
        fuzz::expect(quotes->size() <= djmax::PRICE_DOCUMENT_MAX_QUOTES, "a region holds at most 1000 quotes");
        const std::optional<std::int64_t> observedAt = digitsOf(regionObject, "observedAt");
        for (const auto& [id, quote] : *quotes) {
            const Value* entry = entries != nullptr ? entryOf(*entries, id) : nullptr;
            fuzz::expect(entry != nullptr, "every quote has its entry");
            const Value* price = entry->find("price_overview");
            fuzz::expect(digitsOf(price, "initial") == quote.initial, "the price before discount reads as written");
            fuzz::expect(digitsOf(price, "final") == quote.final, "the price to pay reads as written");
            fuzz::expect(digitsOf(price, "discount_percent") == quote.discount, "the discount reads as written");
            fuzz::expect(quote.currency == region.currency, "a quote is in its region's currency");
            fuzz::expect(quote.final >= 0 && quote.final <= quote.initial, "a quote never pays more than before");
            fuzz::expect(observedAt == quote.observedAt && quote.checkedAt == quote.observedAt,
                "a quote is observed when its region was");
        }
        if (quotes->size() > 1) {
            const std::vector<std::int32_t> first { quotes->begin()->first };
            const std::optional<djmax::SteamQuoteMap> one = quotesOf(*root, first, region.code, now);
            fuzz::expect(one && one->size() == 1 && one->begin()->second == quotes->begin()->second,
                "asking for fewer apps gives the same quotes of those");
        }
    }
}
