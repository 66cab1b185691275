/*
 * Filters the music products by a search text and sorts what is left. The query and the product
 * texts go through the same key function before they are compared, so differences in case and
 * separators do not matter on either side.
 */
#include "djmax/data/steam/SteamProductList.h"

#include "core/text/CaseMapping.h"
#include "core/text/Regex.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <algorithm>

namespace djmax {
namespace {

const core::text::Regex& separators()
{
    // Built on the first call and shared by all later ones.
    static const core::text::Regex pattern("[\\s._-]+");
    return pattern;
}

bool matches(const SteamProduct& product, const std::string& key)
{
    if (steamSearchKey(product.name).find(key) != std::string::npos
        || steamSearchKey(product.code).find(key) != std::string::npos) {
        return true;
    }
    return std::any_of(product.aliases.begin(), product.aliases.end(),
        [&](const std::string& alias) { return steamSearchKey(alias).find(key) != std::string::npos; });
}

} // namespace

std::string steamSearchKey(std::string_view text)
{
    // For example, "Clear.Pass_2" becomes "clearpass2".
    return separators().replaceAll(core::text::toLowerCase(text), "");
}

std::vector<SteamProduct> steamProducts(
    const std::vector<SteamProduct>& products, std::string_view query, bool newestFirst)
{
    const std::string key = steamSearchKey(core::text::trim(query));
    std::vector<SteamProduct> kept;
    for (const SteamProduct& product : products) {
        // Emptiness is tested on the key, not on the raw query, so a query of "--" also keeps
        // every music product.
        if (product.kind == STEAM_KIND_MUSIC && (key.empty() || matches(product, key))) {
            kept.push_back(product);
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [newestFirst](const SteamProduct& a, const SteamProduct& b) {
        // Decided before the direction is looked at, so undated products come last in both orders.
        if (a.releaseDate.empty() != b.releaseDate.empty()) {
            return !a.releaseDate.empty();
        }
        if (a.releaseDate != b.releaseDate) {
            // Dates in "yyyy-MM-dd" form sort by time when compared as plain text.
            return newestFirst ? a.releaseDate > b.releaseDate : a.releaseDate < b.releaseDate;
        }
        if (const auto order = core::text::compareUtf16(a.name, b.name); order != 0) {
            return order < 0;
        }
        return a.appId < b.appId;
    });
    return kept;
}

} // namespace djmax
