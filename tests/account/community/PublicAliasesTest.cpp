#include "CommunityFixture.h"

#include "account/AccountHttp.h"
#include "account/community/PublicAliases.h"

#include "core/AtomicDataFile.h"
#include "core/Bytes.h"
#include "core/async/Dispatchers.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "support/Reply.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace account::community::test {
namespace {

using testing_support::jsonReply;
using testing_support::RecordedRequest;
using Items = std::vector<std::pair<std::int32_t, std::string>>;

constexpr const char* UNAVAILABLE = "别名词库暂不可用，保留已有缓存";
constexpr const char* TIMED_OUT = "别名词库连接超时，保留已有缓存";

struct Page {
    std::int64_t revision = 1;
    Items items;
    std::string next = "null";
    std::string paused = "false";
    std::string instructions;
};

std::string pageJson(const Page& page)
{
    core::json::Value items = core::json::Value::array();
    for (const auto& [song, alias] : page.items) {
        core::json::Value item = core::json::Value::object();
        item.set("song", core::json::Value::number(song));
        item.set("alias", core::json::Value::string(alias));
        items.append(std::move(item));
    }
    return R"({"schema":1,"revision":)" + std::to_string(page.revision) + R"(,"items":)" + items.toText()
        + R"(,"instructions":)" + core::json::Value::string(page.instructions).toText() + R"(,"paused":)" + page.paused
        + R"(,"next":)" + page.next + "}";
}

Items fillers(std::size_t count, std::int32_t song = 900)
{
    Items items;
    for (std::size_t i = 0; i < count; ++i) {
        items.emplace_back(song, std::to_string(i) + "f");
    }
    return items;
}

std::int64_t offsetOf(const RecordedRequest& request)
{
    const core::json::Value body = core::json::parse(request.body);
    return core::json::parseInteger(*core::json::primitiveContent(*body.find("offset"))).value();
}

class PublicAliasesTest : public CommunityFixture {
protected:
    PublicAliasesTest() { std::filesystem::create_directories(cachePath.parent_path()); }

    /// Answers the dictionary's pages with `pages` by offset (0, 200, 400…).
    void servePages(std::vector<Page> pages)
    {
        fake.server().on("POST", PublicAliases::QUERY_PATH, [pages](const RecordedRequest& request) {
            const auto index = static_cast<std::size_t>(offsetOf(request) / 200);
            return index < pages.size() ? jsonReply(200, pageJson(pages[index])) : jsonReply(404, "{}");
        });
    }

    void refresh(bool force = false)
    {
        callers.run([&] { aliases.refresh(force); });
    }

    [[nodiscard]] PublicAliasState state() const { return aliases.state().value(); }

    void writeCache(const std::string& text) { std::ofstream(cachePath, std::ios::binary) << text; }
    [[nodiscard]] std::string cacheText() const
    {
        std::ifstream in(cachePath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path cachePath = home.root() / "data" / "djmax-public-aliases.json";
    PublicAliases aliases { core::AtomicDataFile(cachePath.string()),
        PublicAliases::queryOver(std::make_shared<AccountHttp>(account::test::transportTo(fake))) };
};

constexpr const char* STORED = R"({"revision":1,"aliases":{"1":["旧别名"]},"instructions":"旧说明","paused":false})";

TEST_F(PublicAliasesTest, APageThatBreaksTheProtocolKeepsTheCacheAndItsFile)
{
    const struct {
        const char* name;
        std::vector<Page> pages;
    } cases[] = {
        { "next is the offset + 100", { Page { 1, fillers(200), "100" } } },
        { "next is 20200", { Page { 1, fillers(200), "20200" } } },
        { "201 items", { Page { 1, fillers(201) } } },
        { "schema 2 as the first page's", { Page { 1, fillers(1) } } },
        { "revision 0", { Page { 0, fillers(1) } } },
        { "an empty alias", { Page { 1, { { 5, "" } } } } },
        { "a 61-unit alias", { Page { 1, { { 5, std::string(61, 'a') } } } } },
        { "song 10000001", { Page { 1, { { 10'000'001, "a" } } } } },
        { "paused as an object", { Page { 1, fillers(1), "null", "{}" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeCache(STORED);
        PublicAliases fresh { core::AtomicDataFile(cachePath.string()),
            PublicAliases::queryOver(std::make_shared<AccountHttp>(account::test::transportTo(fake))) };
        std::vector<Page> pages = c.pages;
        if (std::string(c.name).starts_with("schema")) {
            fake.server().reply("POST", PublicAliases::QUERY_PATH,
                jsonReply(200, R"({"schema":2,"revision":1,"items":[],"next":null})"));
        } else {
            servePages(pages);
        }
        callers.run([&] { fresh.refresh(false); });
        const PublicAliasState now = fresh.state().value();
        EXPECT_EQ(now.error, UNAVAILABLE);
        EXPECT_FALSE(now.busy);
        EXPECT_EQ(now.aliasesOf(1), (std::vector<std::string> { "旧别名" }));
        EXPECT_EQ(now.instructions, "旧说明");
        EXPECT_EQ(cacheText(), STORED);
    }
}

TEST_F(PublicAliasesTest, ALastPageOf200ItemsCompletesAndIsCached)
{
    Items first = fillers(199);
    first.emplace_back(4, "四");
    Items last = fillers(200, 901);
    servePages({ Page { 7, first, "200" }, Page { 7, last, "null", "false", "写清楚出处" } });
    refresh();
    const PublicAliasState now = state();
    EXPECT_EQ(now.error, std::nullopt);
    EXPECT_EQ(now.aliasesOf(4), (std::vector<std::string> { "四" }));
    EXPECT_EQ(now.aliasesOf(901).size(), 200U);
    EXPECT_EQ(now.instructions, "写清楚出处");
    const AliasCache stored = decodeAliasCache(cacheText());
    EXPECT_EQ(stored.revision, 7);
    EXPECT_EQ(stored.aliases, *now.aliases);
    // The second page asked for the revision the first one reported.
    const auto asked = fake.requestsTo("POST", PublicAliases::QUERY_PATH);
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_EQ(asked[0].body, R"({"offset":0})");
    EXPECT_EQ(asked[1].body, R"({"offset":200,"revision":7})");
    EXPECT_FALSE(asked[0].header("Authorization").has_value());
}

TEST_F(PublicAliasesTest, ARevisionThatMovesBetweenPagesKeepsTheOldDictionary)
{
    servePages({ Page { 1, { { 1, "甲" } } } });
    refresh();
    ASSERT_EQ(state().aliasesOf(1), (std::vector<std::string> { "甲" }));
    const std::string before = cacheText();

    servePages({ Page { 2, fillers(200), "200" }, Page { 3, { { 1, "乙" } } } });
    refresh(true);
    EXPECT_EQ(state().error, UNAVAILABLE);
    EXPECT_EQ(state().aliasesOf(1), (std::vector<std::string> { "甲" }));
    EXPECT_EQ(cacheText(), before);
}

TEST_F(PublicAliasesTest, APageThatStallsPastItsLimitTimesOut)
{
    testing_support::FakeAccountService::Fault stall;
    stall.status = 0;
    stall.stall = std::chrono::seconds(60);
    fake.setFault("POST", PublicAliases::QUERY_PATH, stall);
    auto running = callers.scope().async(core::Dispatchers::io(), [&] { aliases.refresh(false); });
    ASSERT_TRUE(clock.awaitWaiters(1));
    clock.advanceBy(PublicAliases::PAGE_LIMIT_MILLIS - 1);
    EXPECT_TRUE(state().busy);
    clock.advanceBy(1);
    running.await();
    EXPECT_EQ(state().error, TIMED_OUT);
    EXPECT_FALSE(state().busy);
    EXPECT_FALSE(std::filesystem::exists(cachePath));
}

TEST_F(PublicAliasesTest, PausedIsTrueOnlyForTrueInAnyLetterCase)
{
    const struct {
        const char* literal;
        bool paused;
    } cases[] = {
        { "true", true },
        { R"("TRUE")", true },
        { R"("True")", true },
        { "1", false },
        { R"("yes")", false },
        { "false", false },
        { "null", false },
    };
    for (const auto& c : cases) {
        servePages({ Page { 1, {}, "null", c.literal } });
        refresh(true);
        EXPECT_EQ(state().error, std::nullopt) << c.literal;
        EXPECT_EQ(state().paused, c.paused) << c.literal;
    }
}

TEST_F(PublicAliasesTest, AnAliasListedTwiceIsKeptOnceInItsFirstPlace)
{
    Items first { { 5, "甲" }, { 6, "丙" }, { 5, "乙" }, { 5, "甲" } };
    const Items more = fillers(196);
    first.insert(first.end(), more.begin(), more.end());
    servePages({ Page { 1, first, "200" }, Page { 1, { { 5, "乙" }, { 5, "丁" }, { 6, "丙" } } } });
    refresh();
    EXPECT_EQ(state().aliasesOf(5), (std::vector<std::string> { "甲", "乙", "丁" }));
    EXPECT_EQ(state().aliasesOf(6), (std::vector<std::string> { "丙" }));
    std::vector<std::int32_t> songs;
    const PublicAliasState shown = state();
    for (const auto& [song, names] : *shown.aliases) {
        songs.push_back(song);
    }
    EXPECT_EQ(songs, (std::vector<std::int32_t> { 5, 6, 900 }));
}

TEST_F(PublicAliasesTest, MoreThan20000AliasesAfterRepeatsGoFailTheSync)
{
    std::vector<Page> pages;
    for (int page = 0; page <= 100; ++page) {
        Items items;
        for (int i = 0; i < 200; ++i) {
            // The last page repeats the first page's aliases: 20,000 distinct in all.
            const int n = page == 100 ? i : page * 200 + i;
            items.emplace_back(n % 50, std::to_string(n) + "a");
        }
        pages.push_back(Page { 1, std::move(items), page < 100 ? std::to_string((page + 1) * 200) : "null" });
    }
    servePages(pages);
    refresh();
    EXPECT_EQ(state().error, std::nullopt);
    EXPECT_EQ(decodeAliasCache(cacheText()).revision, 1);

    pages.back().items.back().second = "new";
    servePages(pages);
    refresh(true);
    EXPECT_EQ(state().error, UNAVAILABLE);
}

TEST_F(PublicAliasesTest, ACacheFileUpTo3MiBIsReadAndALargerOneIgnored)
{
    const std::string document = R"({"revision":2,"aliases":{"8":["缓存"]},"instructions":"","paused":true})";
    fake.setFault("POST", PublicAliases::QUERY_PATH, testing_support::FakeAccountService::Fault { 503 });
    for (const auto& [size, read] : { std::pair { 3'145'728U, true }, std::pair { 3'145'729U, false } }) {
        writeCache(document + std::string(size - document.size(), ' '));
        ASSERT_EQ(std::filesystem::file_size(cachePath), size);
        PublicAliases fresh { core::AtomicDataFile(cachePath.string()),
            PublicAliases::queryOver(std::make_shared<AccountHttp>(account::test::transportTo(fake))) };
        callers.run([&] { fresh.refresh(false); });
        EXPECT_EQ(fresh.state().value().aliasesOf(8).size(), read ? 1U : 0U) << size;
        EXPECT_EQ(fresh.state().value().paused, read) << size;
        EXPECT_EQ(fresh.state().value().error, "服务暂时不可用") << size;
    }
}

TEST_F(PublicAliasesTest, ACacheWithAnInvalidAliasIsIgnoredWhole)
{
    writeCache(R"({"revision":2,"aliases":{"8":["好"],"9":[")" + std::string(61, 'a')
        + R"("]},"instructions":"","paused":false})");
    fake.setFault("POST", PublicAliases::QUERY_PATH, testing_support::FakeAccountService::Fault { 503 });
    refresh();
    EXPECT_TRUE(state().aliases->empty());
}

TEST_F(PublicAliasesTest, OnlyTheFirstRefreshOrAForcedOneSyncs)
{
    servePages({ Page { 1, { { 1, "甲" } } } });
    refresh();
    refresh();
    EXPECT_EQ(fake.requestsTo("POST", PublicAliases::QUERY_PATH).size(), 1U);
    refresh(true);
    EXPECT_EQ(fake.requestsTo("POST", PublicAliases::QUERY_PATH).size(), 2U);
}

TEST_F(PublicAliasesTest, ACancelledSyncLoadsTheFileAndSyncsAgainNextTime)
{
    writeCache(STORED);
    testing_support::FakeAccountService::Fault stall;
    stall.status = 0;
    stall.stall = std::chrono::seconds(60);
    fake.setFault("POST", PublicAliases::QUERY_PATH, stall);
    auto running = callers.scope().async(core::Dispatchers::io(), [&] { aliases.refresh(false); });
    ASSERT_TRUE(fake.server().waitForRequests(1, std::chrono::seconds(10)));
    running.cancel();
    EXPECT_THROW(running.await(), core::Cancelled);
    EXPECT_FALSE(state().busy);
    EXPECT_EQ(state().error, std::nullopt);

    // The next refresh, not forced, reads the file again and syncs again.
    fake.setFault("POST", PublicAliases::QUERY_PATH, testing_support::FakeAccountService::Fault { 503 });
    writeCache(R"({"revision":3,"aliases":{"3":["另一份"]},"instructions":"","paused":false})");
    refresh(false);
    EXPECT_EQ(fake.requestsTo("POST", PublicAliases::QUERY_PATH).size(), 2U);
    EXPECT_EQ(state().aliasesOf(3), (std::vector<std::string> { "另一份" }));
    EXPECT_EQ(state().error, "服务暂时不可用");
}

TEST_F(PublicAliasesTest, AServiceRefusalShowsItsOwnText)
{
    fake.server().reply("POST", PublicAliases::QUERY_PATH, jsonReply(429, R"({"detail":"请求过于频繁"})"));
    refresh();
    EXPECT_EQ(state().error, "请求过于频繁");
    servePages({ Page { 1, {} } });
    refresh(true);
    EXPECT_EQ(state().error, std::nullopt);
}

} // namespace
} // namespace account::community::test
