#pragma once

#include "djmax/data/steam/SteamProduct.h"

#include <string>
#include <string_view>
#include <vector>

namespace djmax {

/// The music products of `products` that match `query`, dated ones first, by release date (newest
/// first when `newestFirst`), then by name in UTF-16 order, then by app id; a stable sort. The query
/// and the product texts (name, code, aliases) are compared lower-cased, without white space, dots,
/// underscores and hyphens; an empty query matches every music product.
[[nodiscard]] std::vector<SteamProduct> steamProducts(
    const std::vector<SteamProduct>& products, std::string_view query, bool newestFirst);

/// `text` lower-cased with every run of white space, dots, underscores and hyphens removed.
[[nodiscard]] std::string steamSearchKey(std::string_view text);

} // namespace djmax
