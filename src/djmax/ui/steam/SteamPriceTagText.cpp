#include "djmax/ui/steam/SteamPriceTagText.h"

#include "djmax/ui/steam/SteamTexts.h"

#include "djmax/data/steam/SteamPriceText.h"

#include "ui/design/DateTimeText.h"

namespace djmax::ui {

std::string steamCheckedText(std::int64_t at)
{
    return at >= 1 ? design::formatMonthDayTime(at) : SteamTexts::notFetched().toStdString();
}

SteamPriceTagText steamPriceTagText(const std::optional<SteamQuote>& quote, bool loading, std::int64_t now)
{
    SteamPriceTagText tag;
    if (!quote) {
        tag.placeholder = (loading ? SteamTexts::fetchingPrice() : SteamTexts::priceUnavailable()).toStdString();
        return tag;
    }
    tag.priced = true;
    // Written from the amounts, as the price history writes its own, not in the store's texts:
    // one region's prices read alike on every screen.
    tag.price = formatSteamPrice(quote->final, quote->currency);
    const bool discounted = quote->discount >= 1;
    tag.description = quote->currency + " ";
    if (discounted) {
        tag.discount = "-" + std::to_string(quote->discount) + "%";
        tag.original = formatSteamPrice(quote->initial, quote->currency);
        tag.description += SteamTexts::discountDescription(quote->discount, tag.original);
    }
    tag.description += SteamTexts::currentPrice(tag.price);
    if (quote->source == "heybox") {
        tag.source = SteamTexts::referencePrice(steamCheckedText(quote->observedAt));
    } else {
        // Subtracting in unsigned arithmetic keeps a wild checkedAt from overflowing.
        const bool future = quote->checkedAt > now;
        const bool old = !future
            && static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(quote->checkedAt)
                >= static_cast<std::uint64_t>(PRICE_TAG_CACHED_MS);
        if (future || old) {
            tag.source = SteamTexts::cachedPrice(steamCheckedText(quote->checkedAt));
        }
    }
    return tag;
}

} // namespace djmax::ui
