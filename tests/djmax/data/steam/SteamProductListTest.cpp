/*
 * Checks the searching and ordering of the product list. Both tests compare only app ids, through
 * ids(), so an expectation shows order and membership at once. The last argument of
 * steamProducts() picks newest first when true.
 */
#include "djmax/data/steam/SteamProductList.h"

#include <gtest/gtest.h>

namespace djmax::test {
namespace {

SteamProduct product(std::int32_t appId, std::string name, std::string date = "", std::string code = "",
    std::vector<std::string> aliases = {}, std::string kind = "music")
{
    return SteamProduct { appId, std::move(name), std::move(date), "", std::move(code), std::move(aliases),
        std::move(kind) };
}

std::vector<std::int32_t> ids(const std::vector<SteamProduct>& products)
{
    std::vector<std::int32_t> out;
    for (const SteamProduct& p : products) {
        out.push_back(p.appId);
    }
    return out;
}

// Case, spaces and punctuation are ignored on both sides, so "v 3" finds the code V3 and "clear
// pass" finds the alias Clear-Pass.Pack. A query of separators alone filters nothing out. Product
// 4 never appears, even where its name matches, because its kind is soundtrack.
TEST(SteamProductListTest, SearchesMusicProductsByNameCodeAndAliases)
{
    const std::vector<SteamProduct> products {
        product(1, "BLACK SQUARE", "2020-01-01"),
        product(2, "Pack", "2021-01-01", "V3"),
        product(3, "Other", "2022-01-01", "", { "Clear-Pass.Pack" }),
        product(4, "Soundtrack BLACK SQUARE", "2023-01-01", "", {}, "soundtrack"),
    };
    struct Case {
        std::string query;
        std::vector<std::int32_t> found;
    };
    const std::vector<Case> cases {
        { "  Black-Square ", { 1 } },
        { "v 3", { 2 } },
        { "clear pass", { 3 } },
        { " .- _", { 3, 2, 1 } },
        { "", { 3, 2, 1 } },
        { "nothing", {} },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(steamProducts(products, c.query, true)), c.found) << c.query;
    }
}

TEST(SteamProductListTest, OrdersDatedFirstThenByDateNameAndId)
{
    const std::vector<SteamProduct> products {
        product(5, "undated"),
        product(1, "b", "2023-01-01"),
        product(2, "a", "2024-05-01"),
        product(4, "alpha", "2022-02-02"),
        product(3, "Alpha", "2022-02-02"),
        product(6, "Alpha", "2022-02-02"),
    };
    // The flag reverses only the dates. The three products of 2022-02-02 stay 3, 6, 4 both ways:
    // capital A sorts before small a, then the lower id wins. Undated product 5 is last in both.
    EXPECT_EQ(ids(steamProducts(products, "", true)), (std::vector<std::int32_t> { 2, 1, 3, 6, 4, 5 }));
    EXPECT_EQ(ids(steamProducts(products, "", false)), (std::vector<std::int32_t> { 3, 6, 4, 1, 2, 5 }));
}

} // namespace
} // namespace djmax::test
