#include "djmax/ui/steam/SteamItemPayloads.h"

#include "djmax/ui/steam/SteamPriceTagText.h"
#include "djmax/ui/steam/SteamScreenTexts.h"

namespace djmax::ui {
namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

const std::map<std::int32_t, SteamQuote>* regionQuotes(const SteamState& state, std::string_view region)
{
    const auto found = state.quotes.find(std::string(region));
    return found != state.quotes.end() ? &found->second : nullptr;
}

std::optional<SteamQuote> quoteOf(const std::map<std::int32_t, SteamQuote>* quotes, std::int32_t appId)
{
    if (quotes == nullptr) {
        return std::nullopt;
    }
    const auto found = quotes->find(appId);
    return found != quotes->end() ? std::optional<SteamQuote>(found->second) : std::nullopt;
}

QVariantMap priceTagPayload(const std::optional<SteamQuote>& quote, bool loading, std::int64_t now)
{
    const SteamPriceTagText tag = steamPriceTagText(quote, loading, now);
    return {
        { QStringLiteral("priced"), tag.priced },
        { QStringLiteral("placeholder"), qs(tag.placeholder) },
        { QStringLiteral("discount"), qs(tag.discount) },
        { QStringLiteral("original"), qs(tag.original) },
        { QStringLiteral("price"), qs(tag.price) },
        { QStringLiteral("source"), qs(tag.source) },
        { QStringLiteral("description"), qs(tag.description) },
    };
}

QVariantMap productPayload(const SteamProduct& product, const std::optional<SteamQuote>& quote, bool loading,
    const SteamScreenContext& context)
{
    return {
        { QStringLiteral("appId"), product.appId },
        { QStringLiteral("title"), qs(steamPackTitle(product.name)) },
        { QStringLiteral("name"), qs(product.name) },
        { QStringLiteral("releaseDate"), qs(product.releaseDate) },
        { QStringLiteral("image"), qs(allowedSteamAddress(product.image, context.imageHosts).value_or(std::string())) },
        { QStringLiteral("tag"), priceTagPayload(quote, loading, context.now) },
    };
}

} // namespace djmax::ui
