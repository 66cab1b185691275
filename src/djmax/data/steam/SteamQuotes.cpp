/*
 * Picks the prices for a list of app ids out of one store answer. The region fixes the currency
 * that each price must be in, and each id is then tried on its own: a gap or an inconsistent price
 * yields no quote, and an exception from an unreadable member is caught inside the loop, so one
 * bad product does not cost the others their quotes.
 */
#include "djmax/data/steam/SteamQuotes.h"

#include "djmax/data/steam/SteamAnswer.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/json/Value.h"
#include "core/text/Whitespace.h"

#include <optional>
#include <string>

namespace djmax {
namespace {

// Missing and wrong kind both come back as null, so the caller needs one test for the two.
const core::json::Value* objectOrNull(const core::json::Value& object, std::string_view key)
{
    const core::json::Value* found = object.find(key);
    return found != nullptr && found->isObject() ? found : nullptr;
}

// A JSON null is treated like a missing key.
std::optional<std::string> optionalText(const core::json::Value& object, std::string_view key)
{
    const core::json::Value* found = object.find(key);
    if (found == nullptr || found->isNull()) {
        return std::nullopt;
    }
    return std::string(contentOf(*found));
}

std::optional<std::int64_t> numberMember(const core::json::Value& object, std::string_view key)
{
    const core::json::Value* found = object.find(key);
    return found != nullptr ? integerContent(*found) : std::nullopt;
}

std::optional<SteamQuote> quoteOf(
    const core::json::Value& answer, std::int32_t id, std::string_view currency, std::int64_t now)
{
    const core::json::Value* entry = objectOrNull(answer, appKey(id));
    if (entry == nullptr || !readsTrue(entry->find("success"))) {
        return std::nullopt;
    }
    const core::json::Value* data = objectOrNull(*entry, "data");
    const core::json::Value* price = data != nullptr ? objectOrNull(*data, "price_overview") : nullptr;
    if (price == nullptr) {
        return std::nullopt;
    }
    const std::optional<std::string> code = optionalText(*price, "currency");
    const std::optional<std::int64_t> initial = numberMember(*price, "initial");
    const std::optional<std::int64_t> final = numberMember(*price, "final");
    const std::optional<std::int64_t> discount = numberMember(*price, "discount_percent");
    const std::optional<std::string> priceText = optionalText(*price, "final_formatted");
    // These five are needed for a quote; the text of the price before discount may be missing, and
    // is then kept as empty.
    if (!code || !initial || !final || !discount || !priceText) {
        return std::nullopt;
    }
    const std::string originalText = optionalText(*price, "initial_formatted").value_or("");
    // Keeps 0 ≤ final ≤ initial and a discount of 0 to 100, which also makes the later cast to 32
    // bits lossless.
    if (*code != currency || *final < 0 || *final > *initial || *discount < 0 || *discount > 100
        || core::text::isBlank(*priceText)) {
        return std::nullopt;
    }
    // A discount needs a higher price before it and a text for that price. Initial 1999, final 999
    // and discount 50 pass when the text is there; initial 999, final 999 and discount 50 are
    // dropped.
    if (*discount != 0 && (*initial <= *final || core::text::isBlank(originalText))) {
        return std::nullopt;
    }
    // The values follow the field order of SteamQuote, so reordering its fields breaks this line.
    // The first now is checkedAt, the second observedAt.
    return SteamQuote { *code, *initial, *final, static_cast<std::int32_t>(*discount), originalText, *priceText, now,
        "steam", now };
}

} // namespace

SteamQuoteMap parseSteamQuotes(
    const core::json::Value& answer, std::span<const std::int32_t> ids, std::string_view region, std::int64_t now)
{
    SteamQuoteMap quotes;
    const std::optional<std::string_view> currency = steamCurrency(region);
    // An unknown region or an answer that is not an object gives an empty map.
    if (!currency || !answer.isObject()) {
        return quotes;
    }
    for (const std::int32_t id : ids) {
        try {
            if (std::optional<SteamQuote> quote = quoteOf(answer, id, *currency, now)) {
                quotes.insertOrAssign(id, std::move(*quote));
            }
        } catch (const std::exception&) {
            // A member that cannot be read is a product without a price here; the others still count.
        }
    }
    return quotes;
}

} // namespace djmax
