/*
 * Checks how a SteamStore builds its state at startup and writes it back. initialize() takes the
 * index and passes shipped as resources and lays the cache file over them by fixed rules, while
 * save() writes the state to that same file. Tests therefore write the cache before they
 * initialize, and rebuild the store to see what a later run would read.
 */
#include "SteamStoreHarness.h"

#include "djmax/data/steam/SteamRecordsJson.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

namespace djmax::test {
namespace {

// A complete quote in its cached form, placed under app id 101 in the merge cases. A quote that
// lacks these fields is refused, as the broken case shows.
const std::string kStoredQuote
    = R"({"currency":"CNY","initial":1980,"final":1980,"discount":0,"originalText":"","priceText":"¥ 19.80","checkedAt":5})";

class SteamStoreTest : public ::testing::Test {
protected:
    SteamStoreHarness h_;
};

TEST_F(SteamStoreTest, AFirstRunHoldsTheShippedData)
{
    SteamStore& store = h_.build();
    // Building the store reads nothing yet; until initialize() runs, the state equals a default
    // one.
    EXPECT_EQ(store.state().value(), SteamState {});
    store.initialize();
    const SteamState state = h_.state();
    ASSERT_TRUE(state.index.has_value());
    EXPECT_EQ(state.index->products.size(), 5U);
    EXPECT_EQ(state.index->season, 12);
    EXPECT_EQ(state.passes.size(), 1U);
    EXPECT_EQ(state.metadataAt, 0);
    EXPECT_EQ(state.passState, "recent");
    EXPECT_TRUE(state.quotes.empty());
}

// The cached index wins only if it was checked later than the shipped one, whose time lies between
// 999 and 2000. metadataAt and passState belong to that index and fall with it, while quotes and
// completion times survive an older index. Another schema, a broken quote or text that isn't JSON
// leaves the shipped data in place without an exception.
TEST_F(SteamStoreTest, TheCacheIsMergedByItsRules)
{
    struct Case {
        const char* why;
        std::string cache;
        std::int64_t metadataAt;
        std::string passState;
        bool quotes;
        std::size_t products;
    };
    const std::string newer = R"("index":{"checkedAt":2000,"products":[{"appId":1,"name":"n"}]})";
    const std::string older = R"("index":{"checkedAt":999,"products":[{"appId":1,"name":"n"}]})";
    const std::string quotes = R"("quotes":{"cn":{"101":)" + kStoredQuote + R"(}},"completed":{"cn":7})";
    // The product count tells which index won: the cached one has 1 product and the shipped one 5.
    // A passState of "available" comes back as "recent", whereas "gap" and "unconfirmed" are kept.
    const std::vector<Case> cases {
        { "a newer index", "{" + newer + R"(,"metadataAt":9,"passState":"gap",)" + quotes + "}", 9, "gap", true, 1 },
        { "an older index", "{" + older + R"(,"metadataAt":9,"passState":"gap",)" + quotes + "}", 0, "recent", true,
            5 },
        { "available is not kept", "{" + newer + R"(,"metadataAt":9,"passState":"available"})", 9, "recent", false, 1 },
        { "unconfirmed is kept", "{" + newer + R"(,"passState":"unconfirmed"})", 0, "unconfirmed", false, 1 },
        { "another schema", "{\"schema\":2," + newer + "," + quotes + "}", 0, "recent", false, 5 },
        { "a broken quote", R"({"quotes":{"cn":{"101":{"currency":"CNY"}}}})", 0, "recent", false, 5 },
        { "not JSON", "{", 0, "recent", false, 5 },
    };
    for (const Case& c : cases) {
        h_.writeCache(c.cache);
        SteamStore& store = h_.build();
        store.initialize();
        const SteamState state = h_.state();
        EXPECT_EQ(state.metadataAt, c.metadataAt) << c.why;
        EXPECT_EQ(state.passState, c.passState) << c.why;
        EXPECT_EQ(!state.quotes.empty(), c.quotes) << c.why;
        // Completion times share the expectation for quotes because the fragment used above holds
        // both or is left out as a whole.
        EXPECT_EQ(state.completed.contains("cn"), c.quotes) << c.why;
        EXPECT_EQ(state.index->products.size(), c.products) << c.why;
    }
}

TEST_F(SteamStoreTest, InitialisesOnce)
{
    SteamStore& store = h_.build();
    store.initialize();
    // Its time of 5000 would beat the shipped index if the file were read again, so five products
    // show that the second call did nothing.
    h_.writeCache(R"({"index":{"checkedAt":5000,"products":[]}})");
    store.initialize();
    EXPECT_EQ(h_.state().index->products.size(), 5U);
}

// The pass entry lacks its fields, so initialize() throws. The index stays unset as well, and the
// failed attempt doesn't count as the one run, so a later call can succeed.
TEST_F(SteamStoreTest, AShippedFileThatCannotBeReadFailsAndIsTriedAgain)
{
    h_.resources.put("steam-passes.json", "[{}]");
    SteamStore& store = h_.build();
    EXPECT_THROW(store.initialize(), core::Failure);
    EXPECT_FALSE(h_.state().index.has_value());
    h_.shipPasses("[]");
    store.initialize();
    EXPECT_TRUE(h_.state().index.has_value());
}

// Fields at their default values are left out of the file, the schema included. Reading must fill
// in the same defaults for missing fields, which the comparison after the second start confirms.
TEST_F(SteamStoreTest, SavingDefaultsWritesOnlyTheIndex)
{
    SteamStore& store = h_.build();
    store.initialize();
    store.save();
    const std::string written = core::textOf(core::AtomicDataFile(core::appDataPath("steam-store.json")).read());
    EXPECT_EQ(written.find("passState"), std::string::npos);
    EXPECT_EQ(written.find("quotes"), std::string::npos);
    EXPECT_EQ(written.find("completed"), std::string::npos);
    EXPECT_EQ(written.find("schema"), std::string::npos);
    const SteamState saved = h_.state();
    h_.build().initialize();
    EXPECT_EQ(h_.state(), saved);
}

} // namespace
} // namespace djmax::test
