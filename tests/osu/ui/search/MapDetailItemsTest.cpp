/*
 * Builds the detail page's state by hand, passes it to mapDetailItems and checks the keyed items
 * that come back. Detail holds that state, and its items() computes the list afresh on each call,
 * so a test changes a field and then asks again. Two helpers read the result: bodyKeys compares
 * which items appear and in what order, while detailPayload opens one item's payload map. No
 * controller, event loop or network takes part.
 */
#include "osu/ui/search/MapDetailItems.h"

#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>

namespace osu::ui {
namespace {

using osu::online::OsuMap;
using osu::online::OsuMapset;
using Keys = std::vector<std::string>;

// The links test expects page addresses made of this origin plus /beatmapsets/ or /beatmaps/ and
// an id, and the host name shown without its scheme.
const std::string kSite = "https://osu.test";

// The id is optional so that a test can build a difficulty that has no page and cannot be chosen.
// No status is set here, which matters to the tags test. The set id repeats the one in mapset().
OsuMap difficulty(std::optional<std::int64_t> id, std::int32_t mode, std::string version)
{
    OsuMap map;
    map.id = id;
    map.setId = 456789;
    map.mode = mode;
    map.version = std::move(version);
    map.stars = 5.04;
    map.bpm = 174;
    map.length = 125;
    return map;
}

// Tests pick difficulties by position: 0 is mania with an id, 1 is osu! with an id, 2 has no id.
// Keep that order when adding more. It returns a new value each time, so a test may change its
// copy freely.
OsuMapset mapset()
{
    return OsuMapset { 456789, "Sky", "Demo Artist", "tarn", "ranked",
        "https://assets.ppy.sh/beatmaps/456789/covers/cover@2x.jpg",
        { difficulty(1234567, 3, "4K Hyper"), difficulty(1234568, 0, "Insane"), difficulty(std::nullopt, 1, "Odd") } };
}

/// The page's state; each case changes what it needs.
struct Detail {
    std::optional<OsuMapset> set = mapset();
    std::optional<OsuMap> chosen;
    bool loading = false;
    std::optional<std::string> error;

    // Reads the fields as they are now. A payload taken earlier does not follow later changes,
    // which is why the tests fetch it again after each edit.
    [[nodiscard]] QList<design::KeyedItem> items() const
    {
        return mapDetailItems({ set, chosen, loading, error, kSite });
    }
};

// Leaves out the heading and the clearance that frame the page, and keeps the order of the rest,
// so comparing the result checks order as well as presence.
Keys bodyKeys(const QList<design::KeyedItem>& items)
{
    Keys out;
    for (const design::KeyedItem& item : items) {
        if (item.key != QStringLiteral("osu-heading") && item.key != QStringLiteral("osu-navigation-clearance")) {
            out.push_back(item.key.toStdString());
        }
    }
    return out;
}

// A missing key records a failure without stopping the test. The empty map returned then makes
// later lookups yield empty values instead of crashing.
QVariantMap detailPayload(const QList<design::KeyedItem>& items, const char* key)
{
    for (const design::KeyedItem& item : items) {
        if (item.key == QString::fromUtf8(key)) {
            return item.payload.toMap();
        }
    }
    ADD_FAILURE() << "no " << key;
    return {};
}

TEST(MapDetailItemsTest, EachStateOfTheDetailShowsItsItems)
{
    struct Case {
        const char* name;
        Detail detail;
        Keys keys;
    };
    Detail none;
    none.set.reset();
    Detail bare;
    bare.set->maps.clear();
    bare.loading = true;
    // Stays at the defaults: the set has difficulties but none is chosen, so the chooser appears
    // without the facts, actions and links.
    Detail unmatched;
    Detail chosen;
    chosen.chosen = mapset().maps[0];
    // Copied from chosen, so the difficulty stays selected while loading and error are both set.
    // The expected keys show that neither state hides the content below it.
    Detail failing = chosen;
    failing.loading = true;
    failing.error = "读取谱面详情失败";
    Detail emptyError;
    emptyError.set->maps.clear();
    // An optional holding an empty string is not the same as no error: the error item depends on
    // whether there is a value, not on its text.
    emptyError.error = "";
    const std::vector<Case> cases {
        { "no opened set", none, { "osu-map-missing" } },
        { "a set without difficulties, loading", bare, { "osu-map-hero", "osu-map-loading" } },
        { "a selection that matches none", unmatched, { "osu-map-hero", "osu-map-difficulties" } },
        { "a chosen difficulty", chosen,
            { "osu-map-hero", "osu-map-difficulties", "osu-map-info", "osu-map-actions", "osu-map-links" } },
        { "the skeleton above the error", failing,
            { "osu-map-hero", "osu-map-loading", "osu-map-error", "osu-map-difficulties", "osu-map-info",
                "osu-map-actions", "osu-map-links" } },
        { "an empty error text still shows", emptyError, { "osu-map-hero", "osu-map-error" } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bodyKeys(c.detail.items()), c.keys) << c.name;
    }
    // bodyKeys drops the heading, so its presence without a set needs a check of its own.
    EXPECT_EQ(none.items().front().key, QStringLiteral("osu-heading"));
    EXPECT_EQ(detailPayload(failing.items(), "osu-map-error").value(QStringLiteral("retry")).toString(),
        QStringLiteral("重试加载详情"));
}

TEST(MapDetailItemsTest, TheChooserNamesTheChoiceOrAsksForOne)
{
    // With nothing chosen, mode and stars turn into dashes, while the count of 3 still comes from
    // the set.
    Detail detail;
    QVariantMap chooser = detailPayload(detail.items(), "osu-map-difficulties");
    EXPECT_EQ(chooser.value(QStringLiteral("heading")).toString(), QStringLiteral("当前难度"));
    EXPECT_EQ(chooser.value(QStringLiteral("title")).toString(), QStringLiteral("选择难度"));
    EXPECT_EQ(chooser.value(QStringLiteral("note")).toString(), QStringLiteral("— · — ★ · 3 个难度"));

    detail.chosen = mapset().maps[0];
    chooser = detailPayload(detail.items(), "osu-map-difficulties");
    EXPECT_EQ(chooser.value(QStringLiteral("title")).toString(), QStringLiteral("4K Hyper"));
    EXPECT_EQ(chooser.value(QStringLiteral("note")).toString(), QStringLiteral("osu!mania · 5.04 ★ · 3 个难度"));
    const QVariantList options = chooser.value(QStringLiteral("options")).toList();
    ASSERT_EQ(options.size(), 3);
    // Each option describes its own difficulty: position 1 has mode 0, hence osu!, although the
    // chosen one is mania.
    EXPECT_EQ(options[1].toMap().value(QStringLiteral("note")).toString(), QStringLiteral("osu! · 5.04 ★"));
    EXPECT_EQ(options[0].toMap().value(QStringLiteral("id")).toString(), QStringLiteral("1234567"));
    EXPECT_TRUE(options[0].toMap().value(QStringLiteral("enabled")).toBool());
    // The difficulty without an id is still listed and counted, but cannot be picked.
    EXPECT_FALSE(options[2].toMap().value(QStringLiteral("enabled")).toBool()) << "no id, no choice";
}

TEST(MapDetailItemsTest, TheFactsShowTheChosenDifficulty)
{
    Detail detail;
    detail.chosen = mapset().maps[0];
    // 59 seconds stays under a minute and must read 0:59, and a whole 120 BPM must still carry one
    // decimal, 120.0.
    detail.chosen->length = 59;
    detail.chosen->bpm = 120;
    QVariantMap facts = detailPayload(detail.items(), "osu-map-info");
    QStringList values;
    QStringList labels;
    for (const QVariant& metric : facts.value(QStringLiteral("metrics")).toList()) {
        labels.append(metric.toMap().value(QStringLiteral("label")).toString());
        values.append(metric.toMap().value(QStringLiteral("value")).toString());
    }
    EXPECT_EQ(labels, (QStringList { QStringLiteral("星级"), QStringLiteral("BPM"), QStringLiteral("时长") }));
    EXPECT_EQ(values, (QStringList { QStringLiteral("5.04 ★"), QStringLiteral("120.0"), QStringLiteral("0:59") }));
    // The difficulty was given no status, so the second tag is the set's own ranked.
    EXPECT_EQ(facts.value(QStringLiteral("tags")).toList(),
        (QVariantList { QStringLiteral("osu!mania"), QStringLiteral("ranked") }));

    detail.chosen->stars.reset();
    detail.chosen->bpm.reset();
    detail.chosen->length.reset();
    // Mode 9 has no name and falls back to the unknown-mode text. The status set next to it takes
    // precedence over the set's ranked.
    detail.chosen->mode = 9;
    detail.chosen->status = "loved";
    facts = detailPayload(detail.items(), "osu-map-info");
    values.clear();
    for (const QVariant& metric : facts.value(QStringLiteral("metrics")).toList()) {
        values.append(metric.toMap().value(QStringLiteral("value")).toString());
    }
    // Absent numbers become dashes rather than zeros, and the star value keeps its sign.
    EXPECT_EQ(values, (QStringList { QStringLiteral("— ★"), QStringLiteral("—"), QStringLiteral("—") }));
    EXPECT_EQ(facts.value(QStringLiteral("tags")).toList(),
        (QVariantList { QStringLiteral("未知模式"), QStringLiteral("loved") }));
}

TEST(MapDetailItemsTest, OnlyManiaGetsTheAnalysisAndOnlyAnIdEnablesTheActions)
{
    // Runs one step past each end of the modes 0 to 3, so that unknown modes are covered too. Only
    // 3 may offer the analysis.
    for (std::int32_t mode = -1; mode <= 4; ++mode) {
        Detail detail;
        detail.chosen = difficulty(77, mode, "x");
        const QVariantMap actions = detailPayload(detail.items(), "osu-map-actions");
        EXPECT_EQ(actions.value(QStringLiteral("preview")).toString(), QStringLiteral("预览此难度")) << mode;
        // A missing entry also converts to an empty string, so this passes whether the label is
        // absent or blank.
        EXPECT_EQ(actions.value(QStringLiteral("analyse")).toString(),
            mode == 3 ? QStringLiteral("使用 mania 分析") : QString())
            << mode;
        EXPECT_TRUE(actions.value(QStringLiteral("enabled")).toBool()) << mode;
    }
    Detail detail;
    detail.chosen = mapset().maps[2];
    EXPECT_FALSE(detailPayload(detail.items(), "osu-map-actions").value(QStringLiteral("enabled")).toBool());
}

TEST(MapDetailItemsTest, TheLinksLeadToTheConfiguredSiteByCheckedIds)
{
    Detail detail;
    detail.chosen = mapset().maps[0];
    QVariantMap links = detailPayload(detail.items(), "osu-map-links");
    EXPECT_EQ(links.value(QStringLiteral("note")).toString(), QStringLiteral("bid 1234567 · 谱包 456789"));
    // The set's link comes first and the difficulty's second; the checks below rely on that order.
    QVariantList list = links.value(QStringLiteral("links")).toList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("在 osu! 官网查看谱包"));
    EXPECT_EQ(
        list[0].toMap().value(QStringLiteral("url")).toString(), QStringLiteral("https://osu.test/beatmapsets/456789"));
    EXPECT_EQ(list[1].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("在 osu! 官网查看难度"));
    EXPECT_EQ(
        list[1].toMap().value(QStringLiteral("url")).toString(), QStringLiteral("https://osu.test/beatmaps/1234567"));
    EXPECT_EQ(list[0].toMap().value(QStringLiteral("host")).toString(), QStringLiteral("osu.test"));

    detail.chosen = mapset().maps[2];
    links = detailPayload(detail.items(), "osu-map-links");
    EXPECT_EQ(links.value(QStringLiteral("note")).toString(), QStringLiteral("bid — · 谱包 456789"));
    EXPECT_EQ(links.value(QStringLiteral("links")).toList().size(), 1) << "no id, no difficulty page";

    // A set id the site would never give makes no page at all.
    detail.set->id = 0;
    // Both ids are now present but not positive, so having a value is not enough to earn a link: 0
    // drops the set page and -3 the difficulty page.
    detail.chosen->id = -3;
    EXPECT_TRUE(detailPayload(detail.items(), "osu-map-links").value(QStringLiteral("links")).toList().isEmpty());
}

TEST(MapDetailItemsTest, TheHeaderShowsTheSet)
{
    Detail detail;
    // A title of nothing but a space counts as missing and gives way to the placeholder text.
    detail.set->title = " ";
    const QVariantMap hero = detailPayload(detail.items(), "osu-map-hero");
    EXPECT_EQ(hero.value(QStringLiteral("title")).toString(), QStringLiteral("谱面资料暂不可用"));
    EXPECT_EQ(hero.value(QStringLiteral("creator")).toString(), QStringLiteral("谱师 · tarn"));
    EXPECT_EQ(hero.value(QStringLiteral("status")).toString(), QStringLiteral("ranked"));
    EXPECT_EQ(hero.value(QStringLiteral("cover")).toString(),
        QStringLiteral("https://assets.ppy.sh/beatmaps/456789/covers/cover@2x.jpg"));
}

} // namespace
} // namespace osu::ui
