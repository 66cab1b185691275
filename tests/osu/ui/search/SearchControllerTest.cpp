#include "SearchWorld.h"

#include "ui/design/KeyedListModel.h"

#include <gtest/gtest.h>

#include <QVariantList>

namespace osu::ui::testing {
namespace {

using Keys = std::vector<std::string>;

/// The keys of a list without the room's header and clearance.
Keys modelKeys(const design::KeyedListModel& model)
{
    // Model order is kept, so the key comparisons below also fix the order on screen.
    Keys out;
    for (const design::KeyedItem& item : model.items()) {
        if (item.key != QStringLiteral("osu-heading") && item.key != QStringLiteral("osu-navigation-clearance")) {
            out.push_back(item.key.toStdString());
        }
    }
    return out;
}

// Unlike has(), this does not tell a missing item from an empty one: an absent key gives an
// invalid QVariant, which converts to an empty map or string. Check has() first where the
// difference matters.
QVariant modelPayload(const design::KeyedListModel& model, const char* key)
{
    for (const design::KeyedItem& item : model.items()) {
        if (item.key == QString::fromUtf8(key)) {
            return item.payload;
        }
    }
    return {};
}

bool has(const design::KeyedListModel& model, const char* key)
{
    return std::any_of(model.items().begin(), model.items().end(),
        [key](const design::KeyedItem& item) { return item.key == QString::fromUtf8(key); });
}

// Keeps the order of the results, so comparing with a list of ids also catches duplicates and rows
// that moved.
std::vector<std::int64_t> ids(const osu::online::OsuSearch& search)
{
    std::vector<std::int64_t> out;
    for (const osu::online::OsuMapset& set : search.results().value()) {
        out.push_back(set.id);
    }
    return out;
}

// GoogleTest builds a new fixture for each test, so no search or filter carries over. The
// accessors go through world.controller on each call instead of storing a model, so they follow
// the controller the world holds at that moment.
class SearchControllerTest : public ::testing::Test {
protected:
    [[nodiscard]] design::KeyedListModel& items() const { return *world.controller->items(); }
    [[nodiscard]] design::KeyedListModel& detail() const { return *world.controller->detailItems(); }

    SearchWorld world;
};

TEST_F(SearchControllerTest, ANewSearchShowsTheFormCancelAndThreeSkeletonsUntilItsFirstPage)
{
    world.clock.advanceBy(1'000);
    world.controller->setQuery(QStringLiteral("slow sky"));
    world.controller->submit();
    // Waits for the skeleton rather than for the world to settle, because the loading state is
    // gone once the page has arrived.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return has(items(), "osu-search-skeleton:0"); }));
    EXPECT_EQ(modelKeys(items()),
        (Keys { "osu-search-form", "osu-search-cancel", "osu-search-skeleton:0", "osu-search-skeleton:1",
            "osu-search-skeleton:2" }));
    EXPECT_EQ(modelPayload(items(), "osu-search-form").toMap().value(QStringLiteral("searchLabel")).toString(),
        QStringLiteral("重新搜索"));

    // Cancelled before any page came, the list falls back to the form alone, without the notice
    // for an empty result.
    world.controller->cancelSearch();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(modelKeys(items()), (Keys { "osu-search-form" })) << "nothing was ever delivered";

    // world.submit returns with the results already listed. The controller's own submit() only
    // starts the search, which is why it is used wherever a test needs the state in between.
    world.submit(QStringLiteral("sky"));
    ASSERT_TRUE(has(items(), "osu-search-summary"));
    world.clock.advanceBy(1'000);
    world.controller->setQuery(QStringLiteral("slow"));
    world.controller->submit();
    // Submitting had already cleared the rows of the earlier search, and cancelling does not bring
    // them back.
    world.controller->cancelSearch();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(modelKeys(items()), (Keys { "osu-search-form", "osu-search-empty" }))
        << "a search had delivered before, so the emptied list says so";
}

/// Every page of a query naming "slow" comes after 400 ms.
class SlowPagesTest : public ::testing::Test {
protected:
    [[nodiscard]] design::KeyedListModel& items() const { return *world.controller->items(); }

    SearchWorld world { SearchWorld::Options { true, std::chrono::milliseconds(400) } };
};

TEST_F(SlowPagesTest, PagesLoadOnceEachUntilTheCursorIsBlank)
{
    // The name slow in the query brings the delay, which leaves time to see the loading state of
    // the second page further down.
    world.submit(QStringLiteral("slow sky"));
    EXPECT_EQ(ids(world.search()), (std::vector<std::int64_t> { 900, 901, 902, 903, 904, 920, 921 }));
    EXPECT_EQ(
        modelPayload(items(), "osu-search-summary").toString(), QStringLiteral("已加载 7 个谱包 · 官方匹配 14 个"));
    EXPECT_TRUE(modelPayload(items(), "osu-search-more").toMap().value(QStringLiteral("enabled")).toBool());
    // Kept to compare with the same row during the next load, which must not rebuild it with other
    // content.
    const QVariant firstRow = modelPayload(items(), "osu-search-set:900");

    world.clock.advanceBy(1'000);
    world.controller->loadMore();
    // The cancel item shows that the request is under way. The checks up to the next settle have
    // to run before its answer comes.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return has(items(), "osu-search-cancel"); }));
    const QVariantMap loading = modelPayload(items(), "osu-search-more").toMap();
    EXPECT_EQ(loading.value(QStringLiteral("label")).toString(), QStringLiteral("加载中…"));
    EXPECT_FALSE(loading.value(QStringLiteral("enabled")).toBool());
    EXPECT_FALSE(has(items(), "osu-search-summary"));
    EXPECT_EQ(modelPayload(items(), "osu-search-set:900"), firstRow) << "the rows stay while the next page loads";
    ASSERT_TRUE(world.settle());
    // The first page gave 7 sets. The second repeats 902 and adds 922, 923 and 924, which makes 10
    // rows, with 902 still in its first place.
    EXPECT_EQ(ids(world.search()), (std::vector<std::int64_t> { 900, 901, 902, 903, 904, 920, 921, 922, 923, 924 }))
        << "set 902 of the second page is listed once, where it first was";

    world.clock.advanceBy(1'000);
    world.controller->loadMore();
    ASSERT_TRUE(world.settle());
    // 12 rows are loaded while the official count stays at 14, so paging ends because of the
    // cursor and not because the total was reached.
    EXPECT_EQ(world.search().results().value().size(), 12U);
    EXPECT_FALSE(has(items(), "osu-search-more")) << "a blank cursor ends the paging";
    EXPECT_EQ(
        modelPayload(items(), "osu-search-summary").toString(), QStringLiteral("已加载 12 个谱包 · 官方匹配 14 个"));
    // Counted after the last page, so a further loadMore without a cursor must leave the number
    // unchanged.
    const std::size_t sent = world.searches();
    world.clock.advanceBy(1'000);
    world.controller->loadMore();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.searches(), sent);
}

// Puts an answer into the main queue, supersedes its search before the queue runs, then lets it
// run. The late page must not bring back rows, a total or a message.
TEST_F(SearchControllerTest, AnAnswerThatArrivesAfterItsSearchWasSupersededChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void(SearchController&)> supersede;
        std::vector<std::int64_t> results;
        std::optional<std::string> message;
    };
    const std::vector<Case> cases {
        { "cancel", [](SearchController& c) { c.cancelSearch(); }, {}, std::nullopt },
        { "reset", [](SearchController& c) { c.resetFilters(); }, {}, "已重置筛选" },
        { "a newer search",
            [this](SearchController& c) {
                // The newer search is a slow one, so its own page is not there yet when the
                // results are compared: an empty list then means that the old page was dropped.
                world.clock.advanceBy(1'000);
                c.setQuery(QStringLiteral("slow newer"));
                c.submit();
            },
            {}, std::nullopt },
    };
    for (const Case& c : cases) {
        world.clock.advanceBy(60'000);
        world.controller->setQuery(QStringLiteral("sky"));
        // Read before submitting, since the worker may post at any moment afterwards. The wait
        // below expects two posts on top of this number.
        const std::size_t before = world.main.workerPosts();
        world.controller->submit();
        // The job hands its page and its end to Main, which has not run them yet.
        ASSERT_TRUE(world.main.awaitWorkerPosts(before + 2)) << c.name;
        c.supersede(*world.controller);
        // Runs the queued page and end, which by now belong to a search that is no longer current.
        ASSERT_TRUE(testing_support::drainMain()) << c.name;
        EXPECT_EQ(ids(world.search()), c.results) << c.name;
        EXPECT_EQ(world.search().message().value(), c.message) << c.name;
        EXPECT_EQ(world.search().total().value(), std::nullopt) << c.name;
        // Ends the slow search that the last case leaves running, so that nothing is pending when
        // the fixture is torn down.
        world.controller->cancelSearch();
        ASSERT_TRUE(world.settle());
    }
}

TEST_F(SearchControllerTest, TheQueryKeepsThreeHundredUnits)
{
    // One character over the limit. setQuery returns the text it kept, and the stored query and
    // the form's payload must agree with it.
    const QString typed(301, QLatin1Char('a'));
    EXPECT_EQ(world.controller->setQuery(typed), QString(300, QLatin1Char('a')));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.search().query().value(), std::string(300, 'a'));
    EXPECT_EQ(modelPayload(items(), "osu-search-form").toMap().value(QStringLiteral("query")).toString().size(), 300);
}

// setBound takes any of these texts without complaint; the examination happens at submit. A bad
// bound gives a message and sends nothing, a good one ends up in the request's path.
TEST_F(SearchControllerTest, TheSheetsBoundsAreExaminedWhenTheSearchIsSubmitted)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> bounds;
        std::optional<std::string> message;
        // Part of the encoded path that a valid search must contain, or null when no request may
        // be sent.
        const char* sent;
    };
    // In the path %3E%3D stands for >= and %3C%3D for <=, so 4,5 has to arrive as stars>=4.5.
    // Equal bounds are a valid range. With two bad fields only one message shows, and stars come
    // before BPM although the BPM bound was entered first.
    const std::vector<Case> cases {
        { "a comma as the decimal mark", { { "starsMin", "4,5" } }, std::nullopt, "stars%3E%3D4.5" },
        { "a negative star bound", { { "starsMin", "-1" } }, "星级 请输入非负数字", nullptr },
        { "letters as the length", { { "lengthMax", "abc" } }, "时长 请输入非负数字", nullptr },
        { "a lower bound above the upper", { { "starsMin", "7" }, { "starsMax", "5" } }, "星级 下限不能大于上限",
            nullptr },
        { "equal bounds", { { "starsMin", "5" }, { "starsMax", "5" } }, std::nullopt, "stars%3C%3D5.0" },
        { "bad stars and bad BPM", { { "bpmMin", "x" }, { "starsMax", "-2" } }, "星级 请输入非负数字", nullptr },
    };
    for (const Case& c : cases) {
        // Clears the bounds of the case before. It also leaves its own reset message, which the
        // following submit has to replace or remove.
        world.controller->resetFilters();
        for (const auto& [field, text] : c.bounds) {
            world.controller->setBound(QString::fromUtf8(field), QString::fromUtf8(text));
        }
        const std::size_t sent = world.searches();
        world.submit(QStringLiteral("sky"));
        EXPECT_EQ(world.search().message().value(), c.message) << c.name;
        if (c.sent != nullptr) {
            ASSERT_EQ(world.searches(), sent + 1) << c.name;
            EXPECT_NE(world.site.apiPaths().back().find(c.sent), std::string::npos)
                << c.name << ": " << world.site.apiPaths().back();
        } else {
            EXPECT_EQ(world.searches(), sent) << c.name;
        }
        // A message item that is absent reads as an empty string, which matches a case that
        // expects no message.
        EXPECT_EQ(modelPayload(items(), "osu-search-message").toString().toStdString(), c.message.value_or(""))
            << c.name;
    }
    // Of 15 digits the first 12 are kept, both in the returned text and in the stored filter.
    EXPECT_EQ(world.controller->setBound(QStringLiteral("bpmMax"), QStringLiteral("123456789012345")),
        QStringLiteral("123456789012"));
    EXPECT_EQ(world.search().filters().value().bpmMax, "123456789012");
}

TEST_F(SearchControllerTest, ResetWhileSearchingCancelsButKeepsTheQueryAndTheSheet)
{
    world.controller->openFilters();
    world.controller->selectMode(QStringLiteral("fruits"));
    world.controller->chooseFilter(QStringLiteral("genre"), QStringLiteral("9"));
    world.clock.advanceBy(1'000);
    world.controller->setQuery(QStringLiteral("slow"));
    world.controller->submit();
    // Loading is already set when submit() returns, with no pumping in between. That makes the
    // reset below meet a search in progress.
    EXPECT_TRUE(world.search().loading().value());

    world.controller->resetFilters();
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(world.search().loading().value());
    EXPECT_TRUE(world.search().results().value().empty());
    EXPECT_EQ(modelPayload(items(), "osu-search-message").toString(), QStringLiteral("已重置筛选"));
    // The mode goes back to all and the filter label loses its mark, while the query typed before
    // the reset stays in the form.
    const QVariantMap form = modelPayload(items(), "osu-search-form").toMap();
    EXPECT_EQ(form.value(QStringLiteral("query")).toString(), QStringLiteral("slow"));
    EXPECT_EQ(form.value(QStringLiteral("mode")).toString(), QStringLiteral("all"));
    EXPECT_EQ(form.value(QStringLiteral("filterLabel")).toString(), QStringLiteral("筛选"));
    EXPECT_TRUE(world.controller->filtersOpen());
    // No search has delivered yet, so the message stands alone, without the notice for an empty
    // result.
    EXPECT_EQ(modelKeys(items()), (Keys { "osu-search-form", "osu-search-message" }));
}

TEST_F(SearchControllerTest, TheSheetsFlagComesBackWithTheRoomRebuiltForTheSession)
{
    EXPECT_FALSE(world.controller->filtersOpen());
    world.controller->openFilters();
    world.controller->setBound(QStringLiteral("starsMin"), QStringLiteral("5"));
    // Makes the controller anew over the same world. The sheet's flag has to outlive the old
    // controller, so it cannot be kept in that object alone.
    world.makeController();
    EXPECT_TRUE(world.controller->filtersOpen());
    world.controller->closeFilters();
    world.makeController();
    EXPECT_FALSE(world.controller->filtersOpen());
}

TEST_F(SearchControllerTest, ABidWithTheManiaModeFindsItsSetAndPreselectsTheDifficulty)
{
    world.controller->selectMode(QStringLiteral("mania"));
    world.submit(QStringLiteral("4094064"));
    EXPECT_EQ(world.search().message().value(), std::nullopt);
    EXPECT_EQ(ids(world.search()), (std::vector<std::int64_t> { 920 }));
    EXPECT_EQ(world.search().total().value(), 1);
    EXPECT_EQ(
        modelPayload(items(), "osu-search-summary").toString(), QStringLiteral("已加载 1 个谱包 · 官方匹配 1 个"));
    // The total of 1 above comes from the lookup itself, as the search endpoint was not asked at
    // all.
    EXPECT_EQ(world.searches(), 0U) << "a bid is looked up, not searched";

    world.controller->openSet(QStringLiteral("920"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.moves, (std::vector<QString> { QStringLiteral("map-detail") }));
    // The set opens on the difficulty whose bid was typed, not simply on the first one.
    EXPECT_EQ(world.search().selectedMapId().value(), 4094064);
    EXPECT_EQ(modelPayload(detail(), "osu-map-difficulties").toMap().value(QStringLiteral("title")).toString(),
        QStringLiteral("4K Normal"));

    // Adds a filter beyond the mode. The first lookup, with only the mode set, gave no message;
    // now the user is told that the filters were not used.
    world.controller->chooseFilter(QStringLiteral("status"), QStringLiteral("ranked"));
    world.submit(QStringLiteral("4094064"));
    EXPECT_EQ(ids(world.search()), (std::vector<std::int64_t> { 920 })) << "the filters do not stop a bid";
    EXPECT_EQ(modelPayload(items(), "osu-search-message").toString(),
        QStringLiteral("已按 bid 或链接直接定位，未使用其他筛选"));
}

TEST_F(SearchControllerTest, TheShownResultsFollowTheModeTabAndTheClosedSheet)
{
    world.submit(QStringLiteral("sky"));
    const std::vector<std::int64_t> all = ids(world.search());
    // Set 921 must be in the first results, otherwise its absence after the change of mode would
    // prove nothing.
    ASSERT_NE(std::find(all.begin(), all.end(), 921), all.end()) << "the osu!-only Skyline Rush";
    world.clock.advanceBy(1'000);
    // No submit follows: changing the tab starts the new search by itself.
    world.controller->selectMode(QStringLiteral("mania"));
    ASSERT_TRUE(world.settle());
    const std::vector<std::int64_t> mania = ids(world.search());
    EXPECT_FALSE(mania.empty());
    EXPECT_EQ(std::find(mania.begin(), mania.end(), 921), mania.end()) << "the tab searched again";
    EXPECT_EQ(world.search().appliedFilters().mode, osu::online::Ruleset::Mania);

    world.controller->openFilters();
    world.controller->chooseFilter(QStringLiteral("status"), QStringLiteral("loved"));
    world.controller->setBound(QStringLiteral("bpmMin"), QStringLiteral("180"));
    // Taken after the edits and before settling, so a search that the edits had queued would show
    // up in the next comparison.
    const std::size_t sent = world.searches();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.searches(), sent) << "editing in the sheet searches nothing yet";
    EXPECT_EQ(modelPayload(items(), "osu-search-form").toMap().value(QStringLiteral("filterSummary")).toString(),
        QStringLiteral("已启用筛选：Loved · BPM ≥ 180"));
    world.clock.advanceBy(1'000);
    // Closing the sheet starts exactly one search. appliedFilters() then reports the filters that
    // search used, which until now still lacked the status.
    world.controller->closeFilters();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.searches(), sent + 1) << "完成 searched with the sheet's filters";
    EXPECT_EQ(world.search().appliedFilters().status, "loved");
}

TEST_F(SearchControllerTest, TheDetailChoosesADifficultyAndHandsItToTheRoom)
{
    world.submit(QStringLiteral("sky"));
    world.controller->openSet(QStringLiteral("920"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.search().selectedMapId().value(), 4094064) << "no mode: the first difficulty";
    EXPECT_EQ(modelKeys(detail()),
        (Keys { "osu-map-hero", "osu-map-difficulties", "osu-map-info", "osu-map-actions", "osu-map-links" }));

    // The id comes as text. 1001 is a mania difficulty, which the analysis further down requires.
    world.controller->chooseMap(QStringLiteral("1001"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(modelPayload(detail(), "osu-map-difficulties").toMap().value(QStringLiteral("note")).toString(),
        QStringLiteral("osu!mania · 4.76 ★ · 4 个难度"));
    world.controller->analyseChosen();
    world.controller->previewChosen();
    ASSERT_EQ(world.analysed.size(), 1U);
    EXPECT_EQ(world.analysed[0].id, 1001);
    ASSERT_EQ(world.previewed.size(), 1U);
    EXPECT_EQ(world.previewed[0].setId, 920);
    EXPECT_EQ(world.previewed[0].version, "4K Hyper");

    // The second call names an id that is not in set 920. It must leave 9202 selected rather than
    // clear the choice.
    world.controller->chooseMap(QStringLiteral("9202"));
    world.controller->chooseMap(QStringLiteral("123"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.search().selectedMapId().value(), 9202) << "an id the set lacks chooses nothing";
    // The controller checks the mode itself, so the call has no effect even though the test
    // bypasses the missing button.
    world.controller->analyseChosen();
    EXPECT_EQ(world.analysed.size(), 1U) << "an osu! difficulty is not analysed";
    EXPECT_EQ(modelPayload(detail(), "osu-map-actions").toMap().value(QStringLiteral("analyse")).toString(), QString());

    // The links are built from the origin of the test's site, so the controller passes on the
    // configured address instead of a fixed one.
    const QVariantList links = modelPayload(detail(), "osu-map-links").toMap().value(QStringLiteral("links")).toList();
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].toMap().value(QStringLiteral("url")).toString().toStdString(),
        world.site.origin() + "/beatmapsets/920");
    EXPECT_EQ(
        links[1].toMap().value(QStringLiteral("url")).toString().toStdString(), world.site.origin() + "/beatmaps/9202");
}

TEST_F(SearchControllerTest, ASetWithoutDifficultiesLoadsAndARetryFetchesItAgain)
{
    world.submit(QStringLiteral("sky"));
    world.clock.advanceBy(1'000);
    // Set 923 is opened from the second page, so that page has to be loaded first.
    world.controller->loadMore();
    ASSERT_TRUE(world.settle());
    // Only one answer is replaced by the 503, so the first fetch fails and the retry gets the
    // regular data.
    world.site.override("/beatmapsets/923", { 503, R"({"error":"busy"})" }, 1);
    world.controller->openSet(QStringLiteral("923"));
    // Caught before the failure arrives: a set without difficulties shows the hero and a skeleton
    // while its details are fetched.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return has(detail(), "osu-map-loading"); }));
    EXPECT_EQ(modelKeys(detail()), (Keys { "osu-map-hero", "osu-map-loading" }));
    ASSERT_TRUE(world.settle());
    ASSERT_TRUE(has(detail(), "osu-map-error"));
    EXPECT_FALSE(has(detail(), "osu-map-loading"));
    EXPECT_FALSE(modelPayload(detail(), "osu-map-error").toMap().value(QStringLiteral("text")).toString().isEmpty());

    world.controller->retryDetail();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(modelKeys(detail()),
        (Keys { "osu-map-hero", "osu-map-difficulties", "osu-map-info", "osu-map-actions", "osu-map-links" }));
    // With no mode and no bid to go by, the first difficulty becomes the choice as soon as the
    // retry delivers the list.
    EXPECT_EQ(world.search().selectedMapId().value(), 1002);
    for (const osu::online::OsuMapset& set : world.search().results().value()) {
        if (set.id == 923) {
            EXPECT_EQ(set.maps.size(), 2U) << "the row now holds the full set";
        }
    }
}

TEST_F(SearchControllerTest, ANewAuthorisationEmptiesTheSearch)
{
    world.submit(QStringLiteral("sky"));
    ASSERT_FALSE(world.search().results().value().empty());
    // Remembered before the renewal, since a changed key is the sign that the new authorisation
    // has been noticed.
    const std::string key = world.online->authKey().value();
    world.fake.renewOsuRevisions();
    ASSERT_NE(world.online->cloud(), nullptr);
    (void)world.online->cloud()->check();
    // The check only starts the work, so the test waits for the new key before it settles and
    // looks at the search.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return world.online->authKey().value() != key; }));
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(world.search().results().value().empty());
    // The search counts as not yet made, and not as one that found nothing.
    EXPECT_FALSE(world.search().searched().value());
    EXPECT_EQ(world.search().query().value(), "sky") << "the typed text stays";
}

// The first option is false here, which leaves the world without authorisation; the slow fixture
// passes true in that place.
class UnlinkedSearchControllerTest : public ::testing::Test {
protected:
    SearchWorld world { SearchWorld::Options { false } };
};

TEST_F(UnlinkedSearchControllerTest, WithoutAuthorisationThePromptLeadsToTheConnectionPage)
{
    ASSERT_FALSE(world.online->configured().value());
    // Read right after construction: the prompt must be there without any action by the user.
    const design::KeyedListModel& items = *world.controller->items();
    EXPECT_EQ(modelKeys(items), (Keys { "osu-search-form", "osu-search-config" }));
    EXPECT_FALSE(modelPayload(items, "osu-search-form").toMap().value(QStringLiteral("searchShown")).toBool());
    EXPECT_TRUE(modelPayload(items, "osu-search-config").toMap().value(QStringLiteral("actionEnabled")).toBool());

    world.controller->setQuery(QStringLiteral("sky"));
    world.controller->submit();
    // Both ways to start a search are tried, from the form and from the filter sheet. Neither may
    // send a request or leave the loading flag set.
    world.controller->submitFromFilters();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.searches(), 0U) << "Enter does nothing while searching is not possible";
    EXPECT_FALSE(world.search().loading().value());

    world.controller->connectAccount();
    // connectAccount() only asks for a move to the page named api, which the world records.
    EXPECT_EQ(world.moves, (std::vector<QString> { QStringLiteral("api") }));
}

} // namespace
} // namespace osu::ui::testing
